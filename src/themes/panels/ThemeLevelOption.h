#pragma once

#include "level/list/LevelOption.h"

namespace tricklet {

/// A cell of a theme's level grid: the level list's cell, with nothing but a number on it.
class ThemeLevelOption : public LevelOption {
public:
    /// `chosen` is called when a level that has been reached is tapped.
    void Init(int number, LevelState state, Callback<> chosen);
};

}  // namespace tricklet
