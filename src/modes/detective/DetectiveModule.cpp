/*
 * Ties the Detective mode into the common mode template: it fills in the mode's constants, finds
 * the Detective module behind a general one, and opens the case screen for a tapped card.
 */
#include "modes/detective/DetectiveModule.h"

#include "modes/detective/BuildConfig.h"
#include "modes/detective/GameMain.h"

namespace tricklet::Detective {

Modes::ModeConfig Config() {
    Modes::ModeConfig config = Modes::DetectiveConfig();
    config.ResList = BuildConfig::ResList;
    config.platforms = {"jrtt"};
    config.leftOutOnPlatforms = BuildConfig::LeftOutOnJrtt;
    return config;
}

DetectiveModule::DetectiveModule() : Module(Config()) {}

DetectiveModule& DetectiveModule::Of(Modes::Module& mode) {
    // The cast gives null for any other mode, which becomes an error naming that mode's type.
    auto* detective = dynamic_cast<DetectiveModule*>(&mode);
    if (!detective) throw Error("the mode \"{}\" has no cases", mode.config.type);
    return *detective;
}

void DetectiveModule::OpenGame(Ref<Node> parent, const Modes::HomeItemBean& level, Callback<bool> done) {
    GameMain::OpenGame(*this, parent, level.listIndex, std::move(done));
}

std::string DetectiveModule::GetHomeItemImgName(int resIndex) const {
    return BuildConfig::GetHomeItemImgName(resIndex).value_or("");
}

}  // namespace tricklet::Detective
