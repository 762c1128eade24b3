/*
 * Puts the game together and answers a few questions about it from outside. Start installs the
 * host context, the shop, the theme singletons, the modes and the card game, and only then creates
 * the node whose components carry the boot on. IsUp, OpenPuzzle and Screen change nothing
 * themselves: they read the state of the managers, and before start-up is over they have little or
 * nothing to give.
 */
#include "game/Game.h"

#include "app/boot/GameManager.h"
#include "app/boot/Managers.h"
#include "app/ui/UIManager.h"
#include "cardgame/CardGame.h"
#include "engine/Scene.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelBase.h"
#include "level/LevelManager.h"
#include "modes/detective/DetectiveModule.h"
#include "modes/spotwise/SWConector.h"
#include "modes/template/play/GameMain.h"
#include "sdk/bridge/InternalHostContext.h"
#include "shop/ShopLayer.h"
#include "themes/ThemeManager.h"
#include "themes/modules/ExThemeSceneManager.h"
#include "themes/modules/StandaloneModes.h"

namespace tricklet::Game {

namespace {

void InstallMode(std::unique_ptr<Modes::Module> module) {
    Modes::Module& mode = Modes::Module::Install(std::move(module));
    // Each installed mode hears each release and picks out its own by the type's name. The handler
    // holds the module by reference, so the module has to live for as long as the signal can fire.
    ExThemeSceneManager::I().moduleReleased.Connect(&mode.loader, [&mode](LevelType type) {
        if (NameOf(type) == mode.config.type) mode.loader.ReleaseAllRes();
    });
}

/// Spotwise, for the theme screens, which know it only by this hook.
class FindMode final : public IFindMode {
    void LoadGame() override { Spotwise::SWConector::I().LoadGame(); }
    void BackToList() override { Spotwise::SWConector::I().BackToList(); }
    void Hide() override {
        // Asked first, so that hiding or releasing does nothing while there is no connector.
        if (Spotwise::SWConector::Exists()) Spotwise::SWConector::I().Hide();
    }
    void Release() override {
        if (Spotwise::SWConector::Exists()) Spotwise::SWConector::I().Dispose();
    }
};

void InstallModes() {
    IFindMode::Install(Shared<FindMode>());
    InstallMode(std::make_unique<Modes::Module>(Modes::FoolConfig()));
    InstallMode(std::make_unique<Modes::Module>(Modes::StormConfig()));
    InstallMode(std::make_unique<Modes::Module>(Modes::MomConfig()));
    InstallMode(std::make_unique<Detective::DetectiveModule>());
}

}  // namespace

void Start() {
    HostSDK::InternalHostContext::Install();
    // Layers above the shell are installed here; see app/plugins/Plugin.h.
    InstallShop();
    IThemeManager::Install(ThemeManager::I());
    IExThemeSceneManager::Install(ExThemeSceneManager::I());
    InstallModes();
    CardGame::Install();

    const Ref<Node> boot = Scene::I().Backstage().CreateChild("GameManager");
    boot->Add<StartUp>();
    boot->Add<GameManager>();
}

bool IsUp() { return Managers::I().IsStart() && !UIManager::I().IsLoading(); }

Ref<Object> OpenPuzzle() {
    // An open play screen of a mode decides alone: once it is won the answer is null, and the main
    // level is not looked at.
    if (const auto screen = Modes::Module::OpenPlayScreen())
        return screen->IsWon() ? nullptr : screen->Level();
    if (!Managers::I().IsStart() || LevelManager::I().IsLevelWon()) return {};
    return LevelManager::I().CurrentLevelBase();
}

std::string Screen() {
    // Until start-up is over the level manager is not asked for anything.
    if (!IsUp()) return {};
    const LevelManager& levels = LevelManager::I();
    std::string line = levels.GetLevelTitle() + " " + levels.CurrentLevelName();
    for (const Ref<Kestrel::UIPanelBase>& panel : Kestrel::UIPanelManager::I().ShownPanels()) {
        line += " " + panel->PanelName();
    }
    return line;
}

}  // namespace tricklet::Game
