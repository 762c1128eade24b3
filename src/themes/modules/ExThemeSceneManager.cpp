/*
 * Starts, hides and releases the themes that bring their own screens. curTheme_ records the one
 * started last, and both Hide and Release choose what to act on by it. The find mode also loads
 * its assets behind a loading screen, and resourceReady_ lets later visits skip that until a
 * release clears it.
 */
#include "themes/modules/ExThemeSceneManager.h"

#include "app/config/ABTestManager.h"
#include "app/ui/UIManager.h"
#include "framework/loading/AddressablesUtils.h"
#include "framework/panels/UIPanelManager.h"
#include "themes/ThemeManager.h"
#include "themes/modules/StandaloneModes.h"
#include "themes/modules/ThemeModulesPanel.h"

namespace tricklet {
namespace {

constexpr const char* kModulesPanel = "ThemeModulesPanel";
constexpr const char* kCardGamePanel = "HerdBehaviorPanel";

Kestrel::UIPanelManager& Panels() { return Kestrel::UIPanelManager::I(); }

void ShowFindModeList() {
    if (ABTestManager::I().spotwise == ABType_SW::B) {
        Panels().ShowPanel(IFindMode::kPanelModule, "SWLevelPanel");
    } else {
        IFindMode::I().BackToList();
    }
}

}  // namespace

void ExThemeSceneManager::Play(LevelType tarTheme, Callback<> action) {
    if (tarTheme == LevelType::tap) {
        ICardGame::I().LoadAssets();
    } else if (tarTheme == LevelType::spotwise) {
        PlayFindMode(action);
    } else {
        Panels().ShowPanel(kModulesPanel, {tarTheme, action});
    }
    // Last, because starting a theme releases the one before.
    curTheme_ = tarTheme;
}

void ExThemeSceneManager::PlayFindMode(Callback<> action) {
    // Shared by the immediate and the loaded path. Without an action it falls back to the find
    // mode's own list.
    const auto enter = [this, action = std::move(action)] {
        action ? action() : ShowFindModeList();
        resourceReady_ = true;
    };
    if (resourceReady_) return enter();

    Panels().Notification(kModulesPanel, ThemeModulesPanel::kRelease);
    UIManager::I().ShowLoading();
    IFindMode::I().LoadGame();
    // The call is registered before LoadingInvoke, and it holds its own copy of enter, so it
    // doesn't depend on this function's locals.
    Kestrel::AddressablesUtils::AddLoadedCall({this, [this, enter] {
                                                   UIManager::I().EndLoading({this, enter});
                                               }});
    Kestrel::AddressablesUtils::LoadingInvoke();
}

void ExThemeSceneManager::Hide() {
    if (curTheme_ == LevelType::spotwise) {
        IFindMode::I().Hide();
    } else {
        Panels().HidePanel(curTheme_ == LevelType::tap ? kCardGamePanel : kModulesPanel);
    }
}

void ExThemeSceneManager::Release() {
    if (curTheme_ == LevelType::spotwise || curTheme_ == LevelType::casino) {
        // This overload frees the assets without calling Release again, so the two managers don't
        // recurse.
        ThemeManager::I().ReleaseThemeModules({}, curTheme_);
        // Back to normal, so that a second Release doesn't free the same theme twice; the cleared
        // flag below makes the next visit load again.
        curTheme_ = LevelType::normal;
        resourceReady_ = false;
    } else if (curTheme_ == LevelType::tap) {
        // curTheme_ stays tap here, so a Hide that follows still addresses the card game's panel.
        Panels().HidePanel(kCardGamePanel, true);
        ICardGame::I().Release();
    } else {
        Panels().Notification(kModulesPanel, ThemeModulesPanel::kRelease);
    }
}

}  // namespace tricklet
