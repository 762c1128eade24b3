#pragma once

namespace tricklet {

/// The tabs of the home screen, "MainPanel". `extension` is the detective mode.
enum class MainSubType { none, listNormal, theme, extension, spotwise };

/// What "MainPanel" can be told through `UIPanelManager::Notification`.
struct MainNotice {
    enum Id {
        /// [LevelType, int number, a trial's name or none]
        ShowLevel = 1,
        /// Hides its tab's screen too, unless given [false].
        Hide = 2,
        /// [MainSubType], and [true] to switch to that tab.
        RefreshTab = 3,
        ShowListAgain = 4,
        RefreshThemeMark = 5,
        RefreshTestFlight = 6,
        TapDetectiveTab = 7,
    };
};

}  // namespace tricklet
