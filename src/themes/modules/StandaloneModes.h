#pragma once

#include "app/plugins/Plugin.h"

// Two modes bring panels of their own and do not live in "ThemeModulesPanel". Each is offered to the
// player once it has been installed.

namespace tricklet {

/// Spotwise.
class IFindMode : public Plugin<IFindMode> {
public:
    /// The panel manager's number for its panels.
    static constexpr int kPanelModule = 5;

    /// Puts its content in the loading queue.
    virtual void LoadGame() {}
    /// Sends `BACKTOLIST` with its level count and progress.
    virtual void BackToList() {}
    /// Hides all its panels.
    virtual void Hide() {}
    /// Frees what `LoadGame` loaded.
    virtual void Release() {}
};

/// The card-stacking game.
class ICardGame : public Plugin<ICardGame> {
public:
    /// Loads its content behind the loading screen, then shows "HerdBehaviorPanel".
    virtual void LoadAssets() {}
    virtual void Release() {}
    /// From 0.8 to 1.2, the same all day: scales the figures on its entry in the theme list.
    virtual float TodayPeopleRate() { return 1; }
};

}  // namespace tricklet
