/*
 * Keeps the installed modes in one shared list and finds them by type or by open play screen. Each
 * Module joins the services of its mode, and opening a level passes from here to GameMain.
 */
#include "modes/template/module/Module.h"

#include "modes/template/play/GameMain.h"

namespace tricklet::Modes {

namespace {

/// The application's own groups of assets have the numbers below.
constexpr int kFirstAssetGroup = 100;

struct Installed {
    std::vector<std::unique_ptr<Module>> modules;
};

}  // namespace

// Storm, number 8, loads into group 108. The loader can read config because config is declared,
// and so built, before it.
Module::Module(ModeConfig modeConfig)
    : config(std::move(modeConfig)), loader(kFirstAssetGroup + config.typeNumber) {}

Module& Module::Install(std::unique_ptr<Module> module) {
    // The list owns the modules by pointer, so references handed out stay valid when it grows.
    return *Shared<Installed>().modules.emplace_back(std::move(module));
}

Module& Module::Named(std::string_view type) {
    for (const auto& module : Shared<Installed>().modules) {
        if (module->config.type == type) return *module;
    }
    throw Error("there is no mode \"{}\"", type);
}

Ref<GameMain> Module::OpenPlayScreen() {
    for (const auto& module : Shared<Installed>().modules) {
        if (module->playScreen) return module->playScreen;
    }
    return {};
}

void Module::OpenGame(Ref<Node> parent, const HomeItemBean& level, Callback<bool> done) {
    GameMain::OpenGame(*this, parent, level.listIndex, std::move(done));
}

float Module::Progress() const {
    // The saved level may exceed a shortened order: 15 of 13 gives 1.
    return Clamp01(static_cast<float>(prefs.GetCurLevel()) / static_cast<float>(build.GetResListCount()));
}

}  // namespace tricklet::Modes
