/*
 * Holds the fixed data of the themed modes, one function for each. Every type and typeNumber must
 * stay unique, since Module finds a mode by the first and derives its asset group from the second.
 */
#include "modes/template/module/ModeConfig.h"

namespace tricklet::Modes {

ModeConfig FoolConfig() {
    return {.type = "fool",
            .typeNumber = 6,
            .FLAG = "fool",
            .folder = "Assets/Fool",
            .ResList = {3, 7, 10, 14, 13, 12, 2, 8, 6, 5, 11, 9, 15, 1, 4},
            .platforms = {"jrtt", "zhibo", "tiktok"},
            .leftOutOnPlatforms = {13, 2}};
}

// With no platforms named, InitData keeps all sixteen levels for every store. Place 0 is level 4,
// played alone; place 5 is level 12, a jigsaw.
ModeConfig StormConfig() {
    return {.type = "storm",
            .typeNumber = 8,
            .FLAG = "storm",
            .folder = "Assets/Storm",
            .ResList = {4, 2, 5, 3, 1, 12, 7, 14, 6, 8, 13, 11, 9, 16, 15, 10},
            .jigsaws = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
}

ModeConfig MomConfig() {
    return {.type = "mom",
            .typeNumber = 7,
            .FLAG = "mom",
            .folder = "Assets/Mom",
            .ResList = {1, 2, 5, 11, 4, 7, 8, 10, 9, 6, 3, 15, 14, 12, 13},
            .platforms = {"jrtt", "tiktok", "mmy"},
            .leftOutOnPlatforms = {14},
            .singleFinger = true};
}

// FLAG differs from type here: Module::Named wants "detective", while save keys start with
// "vm_del_".
ModeConfig DetectiveConfig() {
    return {.type = "detective",
            .typeNumber = 9,
            .FLAG = "del",
            .folder = "Assets/Del",
            .firstLanguage = "en",
            .tipTitleKey = "ui_tip"};
}

}  // namespace tricklet::Modes
