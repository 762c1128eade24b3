#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/LevelType.h"
#include "app/plugins/Plugin.h"
#include "engine/Callback.h"

namespace tricklet {

/// A theme that the win screen may advertise.
struct PromotedTheme {
    std::string name;
    /// It opens when this normal level has been solved.
    int limitValue = 0;
};

/// Which seasonal pop-ups the player has seen.
struct ThemeDataExpand {
    bool XmasWindowPoped = false, SFWindowPoped = false;
};

/// Knows which themes (other level sets and modules) exist and are open.
class IThemeManager : public Plugin<IThemeManager> {
public:
    virtual bool HasTheme(std::string_view /*name*/) { return false; }
    /// Whether the theme list would have an entry.
    virtual bool HasListedThemes() { return false; }
    virtual bool GetThemeIsOpen(LevelType) { return false; }
    virtual void ThemeLevelOpen(LevelType) {}
    /// Opens the extra modes that the player's progress has reached.
    virtual void CheckExThemeOpen() {}
    /// The player has been there, so it needs no more advertising.
    virtual void ThemeEnter(std::string_view /*name*/) {}

    virtual bool GetThemeCompleted(LevelType) { return false; }
    virtual void SetThemeCompleted(LevelType) {}
    /// Offers a completed theme's reward, if it has not been taken.
    virtual void CheckThemeReward(LevelType) {}
    virtual bool CasinoReward(std::string_view /*levelName*/) { return false; }

    /// Announces the next theme that is due. Answers whether there was one.
    virtual bool CheckNextIsTheme() { return false; }
    /// The same for the one-time festival promotion.
    virtual bool PopHotThemeWindow() { return false; }
    virtual std::optional<PromotedTheme> GetPromoteTheme() { return {}; }

    virtual ThemeDataExpand& GetThemeDataExpand() { return unsaved_; }
    virtual void SaveThemeDataExpand() {}

    /// Lets go of the module that is entered, if any.
    virtual void ReleaseThemeModules(bool /*hidePanel*/) {}

private:
    ThemeDataExpand unsaved_;
};

/// Runs the themed modules.
class IExThemeSceneManager : public Plugin<IExThemeSceneManager> {
public:
    /// Enters a module, and calls `then` once it has loaded.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps it.
    virtual void Play(LevelType /*theme*/, Callback<> /*then*/ = {}) {}
    /// Hides the current module without releasing it.
    virtual void Hide() {}
};

}  // namespace tricklet
