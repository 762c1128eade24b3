#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/LevelType.h"
#include "app/progress/RedMarkManager.h"
#include "engine/Math.h"

namespace tricklet {

/// Where a theme's levels are, and so how the player gets to them.
enum class ThemeRoute {
    None,
    /// A list in "LevelConfig", chosen from "ThemeLevelPanel" and played on the play screen.
    LevelGrid,
    /// A module with its own screens, which live in "ThemeModulesPanel".
    Module,
    /// The same, but entered from a tab of the home screen.
    TabModule,
    FindMode,
    CardGame,
};

/// A text of the game's table or the SDK's, or a name that is the same in every language.
struct ThemeText {
    enum class Source { Fixed, Game, Sdk } source = Source::Fixed;
    std::string_view key;

    std::string Get() const;
};

/// The store keys of a theme's flags; empty where it has no such flag. Saves depend on their spelling.
struct ThemeKeys {
    std::string_view open, completed, reward, entered;
};

/// Everything that differs from theme to theme, apart from what the configuration says.
struct ThemeInfo {
    LevelType type = LevelType::normal;
    ThemeRoute route = ThemeRoute::None;
    ThemeKeys keys;
    int RedMarkData::*redMark = nullptr;

    ThemeText title;
    /// In the guide pop-up, where it differs.
    ThemeText guideTitle;
    /// What the reward pop-up says, where it has words of its own.
    ThemeText winGuide;
    /// The template of its picture.
    std::string_view logo;
    /// Behind its level grid.
    Color background;
    /// Wears the "new" badge until it is completed.
    bool newMark = false;

    /// The template that a module starts from.
    std::string_view homeList;
    /// Reported on the first visit.
    std::string_view firstVisitEvent;
};

std::span<const ThemeInfo> AllThemes();
/// An empty row for the normal mode and for a number that is no mode.
const ThemeInfo& ThemeOf(LevelType type);

/// Whether there is anything to play: the set has levels, or the module is part of this build.
bool HasLevels(LevelType type);

}  // namespace tricklet
