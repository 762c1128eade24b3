#pragma once

#include <optional>
#include <vector>

#include "app/plugins/Themes.h"
#include "themes/ThemeConfig.h"
#include "themes/ThemeData.h"

namespace tricklet {

class Node;

/// Knows which themes are on offer, opens them as the player gets on, and leads into them. The
/// configuration is chosen at start-up and holds until the game ends. Themes without levels are left out.
class ThemeManager : public IThemeManager {
public:
    static ThemeManager& I() { return Shared<ThemeManager>(); }

    void OnStart() override;

    // What is on offer

    /// The entries of the theme list, for the current language.
    std::vector<ThemeConfig> GetThemeConfigs() const;
    bool HasListedThemes() override { return !GetThemeConfigs().empty(); }
    /// Null when the theme is not on offer.
    const ThemeConfig* GetThemeItemWithName(std::string_view name) const;
    bool HasTheme(std::string_view name) override { return GetThemeItemWithName(name) != nullptr; }

    // How far the player has got

    bool GetThemeIsOpen(LevelType type) override { return themeData_.IsSet(type, &ThemeKeys::open); }
    void ThemeLevelOpen(LevelType type) override;
    void CheckExThemeOpen() override;
    void ThemeEnter(std::string_view name) override;
    bool GetThemeCompleted(LevelType type) override { return themeData_.IsSet(type, &ThemeKeys::completed); }
    void SetThemeCompleted(LevelType type) override { themeData_.Set(type, &ThemeKeys::completed); }
    /// Whether its reward has been taken; true for a theme that can't have one.
    bool GetThemeReward(LevelType type) const;
    void SetThemeReward(LevelType type) { themeData_.Set(type, &ThemeKeys::reward); }
    /// It is open and has not been visited.
    static bool HasRedMark(LevelType type);

    // Pop-ups

    void CheckThemeReward(LevelType type) override;
    bool CheckNextIsTheme() override;
    bool PopHotThemeWindow() override;
    std::optional<PromotedTheme> GetPromoteTheme() override;
    bool CanShowGuidePanel(std::string_view name) const { return themeData_.CanShowGuidePanel(name); }
    void GuidePanelShow(std::string_view name) { themeData_.GuidePanelShow(name); }
    ThemeDataExpand& GetThemeDataExpand() override;
    void SaveThemeDataExpand() override;

    // In and out

    /// Leaves the home screen or the play screen for the theme's own list of levels.
    void GotoTheme(LevelType type);
    void ReleaseThemeModules(bool hidePanel) override;
    /// Destroys what is in `host`, if given, and lets the module free its assets.
    void ReleaseThemeModules(Ref<Node> host, LevelType type);

private:
    void ReloadThemeConfig(const ThemeConfigs& configs);
    /// Whether the current language offers it.
    static bool ThemeCanLoad(std::string_view name);
    /// Opens the themes that are due, up to the first that deserves a pop-up.
    const ThemeConfig* PopTheme(bool byVideos);

    ThemeData themeData_;
    /// The theme list's entries by `sort`, and the themes with a tab of their own by `limitValue`.
    std::vector<ThemeConfig> themeList_, exThemeList_;
    std::optional<ThemeDataExpand> themeDataExpand_;
};

}  // namespace tricklet
