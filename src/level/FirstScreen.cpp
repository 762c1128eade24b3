/*
 * Picks the screen that follows start-up from the player's current mode. `OpenFirstScreen` first
 * lets a special entry change that mode, then passes it to music and analytics, and finally
 * branches on it. The resume functions check whether the mode can still be played and otherwise
 * lead to a list; `OpenHomeScreen` also sets the current mode back to normal.
 */
#include "level/FirstScreen.h"

#include "app/MainSubType.h"
#include "app/analytics/EventManager.h"
#include "app/audio/AudioManager.h"
#include "app/config/ABTestManager.h"
#include "app/plugins/Themes.h"
#include "app/progress/UserDataManager.h"
#include "app/services/SDKManager.h"
#include "app/ui/UIManager.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"

namespace tricklet {
namespace {

/// Switches to a mode through whose own entry the app was started, if that mode is open.
bool TakeEntry(bool entered, LevelType type) {
    IThemeManager& themes = IThemeManager::I();
    // The order matters: whether a mode is open is asked only once it is known to exist. On false
    // nothing has been changed.
    if (!entered || !themes.HasTheme(NameOf(type)) || !themes.GetThemeIsOpen(type)) return false;
    themes.ThemeLevelOpen(type);
    UserDataManager::I().SetCurrentType(type);
    return true;
}

void ShowCurrentLevel() { LevelManager::I().ShowLevel(UserDataManager::I().GetUserData().CurLevel_Real()); }

void ResumeCardGame() {
    if (IThemeManager::I().HasTheme("tap")) {
        IExThemeSceneManager::I().Play(LevelType::tap);
        return;
    }
    // `OpenFirstScreen` has already switched the music to the tap mode, so the list needs the
    // normal music put back.
    AudioManager::ChangeBgm(LevelType::normal);
    UIManager::I().EndLoading({&LevelManager::I(), [] {
                                   Kestrel::UIPanelManager::I().ShowPanel("MainPanel", {MainSubType::theme});
                               }});
}

void ResumeTheme(LevelType type) {
    using enum LevelType;
    IThemeManager& themes = IThemeManager::I();
    // A save may name a mode that this build does not have, or that is no longer offered here.
    const bool offered = std::ranges::count(LevelManager::I().CurrentLanSort().themes, NameOf(type)) > 0 &&
                         themes.HasTheme(NameOf(type));
    // An unoffered mode ends the test early, so completion is asked only of modes that exist. A
    // finished mode leads home as well.
    if (!offered || themes.GetThemeCompleted(type)) {
        OpenHomeScreen();
    } else if (type == fool || type == mom || type == storm || type == spotwise) {
        LevelManager::I().EnterExTheme(type, -1);
    } else {
        UserDataManager::I().SetCurrentType(type);
        // Someone who is in the festival already needs no invitation to it.
        if (type == springFestival && !std::exchange(themes.GetThemeDataExpand().SFWindowPoped, true)) {
            // `exchange` sets the flag and returns its old value, so the data is saved only when
            // the flag was still false.
            themes.SaveThemeDataExpand();
        }
        ShowCurrentLevel();
    }
}

void ResumeSpotwise() {
    // Group A goes home even when the mode exists. Group B enters it directly, while the other
    // groups pass through `ResumeTheme` and its checks for a mode that is finished or not offered.
    const ABType_SW group = ABTestManager::I().spotwise;
    if (group == ABType_SW::A || !IThemeManager::I().HasTheme("spotwise")) {
        OpenHomeScreen();
    } else if (group == ABType_SW::B) {
        LevelManager::I().EnterExTheme(LevelType::spotwise, -1);
    } else {
        ResumeTheme(LevelType::spotwise);
    }
}

}  // namespace

void OpenFirstScreen() {
    UserDataManager& progress = UserDataManager::I();
    // The tap entry has precedence; the spotwise one is tried only if the first was not taken. The
    // mode is read afterwards because either may have changed it.
    if (!TakeEntry(progress.TapEnter, LevelType::tap)) TakeEntry(progress.SWEnter, LevelType::spotwise);
    const LevelType type = progress.GetCurrentType();

    AudioManager::ChangeBgm(type);
    // Must come before the branch below, which may reset the current mode to normal on its way
    // home.
    SDKManager::OnEvent_PX_CommonData(std::string(NameOf(type)), std::nullopt, -1);
    for (const ModeInfo& mode : AllModes()) EventManager::EventTimmer(mode.type, true);

    switch (type) {
        case LevelType::normal: ShowCurrentLevel(); break;
        case LevelType::detective:
            if (IThemeManager::I().HasTheme(NameOf(type))) {
                LevelManager::I().EnterExTheme(type, -1);
            } else {
                OpenHomeScreen();
            }
            break;
        case LevelType::tap: ResumeCardGame(); break;
        case LevelType::spotwise: ResumeSpotwise(); break;
        default: ResumeTheme(type);
    }
}

void OpenHomeScreen() {
    // The mode is reset before the panel opens, and loading is closed last, after the panel has
    // been requested.
    UserDataManager::I().SetCurrentType(LevelType::normal);
    Kestrel::UIPanelManager::I().ShowPanel("MainPanel", {MainSubType::listNormal});
    UIManager::I().CloseLoading();
}

}  // namespace tricklet
