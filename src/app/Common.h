#pragma once

#include <array>
#include <string_view>

#include "engine/Math.h"

/// Constants that several parts of the game must agree on.
namespace tricklet::Common {

/// The trial levels that always have a saved status: two demos of other games, and the share level.
inline constexpr std::array<std::string_view, 3> TRAIL_LEVELS{"demoA", "demoB", "share"};

/// Tips for check-in days 1 to 7.
inline constexpr std::array CHECKIN_DAY_REWARDS{1, 2, 2, 2, 2, 2, 3};

inline constexpr std::array RANK_LIMITS{0, 12, 24, 36, 48, 72, 96, 120, 150, 185};
/// Text keys.
inline constexpr std::array<std::string_view, 10> RANK_NAMES{
    "rank_1", "rank_2", "rank_3", "rank_4", "rank_5", "rank_6", "rank_7", "rank_8", "rank_9", "rank_10"};

inline constexpr std::array TASK_NO_LIMITS{16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192};
inline constexpr std::array TASK_REWARDS{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

/// Text keys of the share level's buttons.
inline constexpr std::array<std::string_view, 5> levelShare_btns{
    "levelShare_family", "levelShare_spouse", "levelShare_friend", "levelShare_colleague", "levelShare_all"};

/// Latin, full-width and Arabic.
inline constexpr std::array<std::string_view, 3> questionMarks{"?", "？", "؟"};

inline constexpr Color Frame_Color_Focus = Color::Hex(0xFFC000);
inline constexpr Color Frame_Color_UnFocus = Color::Hex(0xFFFFFF);

}  // namespace tricklet::Common
