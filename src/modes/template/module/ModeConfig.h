#pragma once

#include <string>
#include <vector>

namespace tricklet::Modes {

/// The constants in which the themed modes differ.
struct ModeConfig {
    /// The name that the application knows it by, and its number there.
    std::string type;
    int typeNumber = 0;
    /// The short name, in save keys, panel names and ad placements.
    std::string FLAG;
    /// The folder that holds its "Prefabs", "Textures" and "Texts".
    std::string folder;

    /// The levels' resource numbers in playing order.
    std::vector<int> ResList = {};
    /// The stores that get a shorter game, and the levels that they lack.
    std::vector<std::string> platforms = {};
    std::vector<int> leftOutOnPlatforms = {};
    /// The levels that are jigsaws, and so share one template.
    std::vector<int> jigsaws = {};

    /// Until the application's language is known.
    std::string firstLanguage = "zh";
    /// Pieces stand still while a second finger is on the screen.
    bool singleFinger = false;
    std::string tipTitleKey = "ui_tip_title";
};

ModeConfig FoolConfig();
ModeConfig StormConfig();
ModeConfig MomConfig();
/// Without a level order, which comes with the cases.
ModeConfig DetectiveConfig();

}  // namespace tricklet::Modes
