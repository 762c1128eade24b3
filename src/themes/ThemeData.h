#pragma once

#include <string>
#include <string_view>

#include "themes/ThemeTable.h"

namespace tricklet {

/// What the store holds about the themes. A flag is set once and never cleared.
class ThemeData {
public:
    /// One of a theme's keys, such as `&ThemeKeys::open`.
    using Flag = std::string_view ThemeKeys::*;

    /// False for a theme without that flag, on which `Set` does nothing.
    bool IsSet(LevelType type, Flag flag) const;
    void Set(LevelType type, Flag flag);

    /// True until `GuidePanelShow` has been called for that theme.
    bool CanShowGuidePanel(std::string_view name) const;
    void GuidePanelShow(std::string_view name);

    /// The last remote configuration that this version of the game accepted.
    std::string ThemeUnlockConfig() const;
    void SetThemeUnlockConfig(std::string text);
};

}  // namespace tricklet
