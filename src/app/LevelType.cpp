/*
 * Holds one constant table that describes the modes and finds a row by the mode's number. That
 * number is the index, so the rows must stay in the order of `LevelType`. A row out of place would
 * give a mode another's music, store keys and first level. The table lives as long as the program,
 * so callers may keep the references and views they get.
 */
#include "app/LevelType.h"

#include <array>

namespace tricklet {
namespace {

using enum LevelType;
using enum ModeInfo::Progress;

// clang-format off
constexpr auto kModes = std::to_array<ModeInfo>({
    {normal,         "normal",         "bgm_normal",     "time_normal",         "",               1, Lists},
    {xmas,           "xmas",           "bgm_xmas",       "time_xmas",           "Xmas",           1, Lists},
    {health,         "health",         "bgm_health",     "time_health",         "Health",         1, Lists},
    {game99,         "game99",         "bgm_game99",     "time_game99",         "Game99",         1, Lists},
    {fleeOut,        "fleeOut",        "bgm_fleeout",    "time_fleeOut",        "FleeOut",        1, Lists},
    {xmas2020,       "xmas2020",       "bgm_xmas2020",   "time_xmas2020",       "Xmas2020",       1, Lists},
    {fool,           "fool",           "bgm_fool_storm", "time_fool",           "Fool",           0, Counters},
    {mom,            "mom",            "bgm_mom",        "time_mom",            "Mom",            0, Counters},
    {storm,          "storm",          "bgm_fool_storm", "time_storm",          "Storm",          0, Counters},
    {detective,      "detective",      "bgm_del",        "time_detective",      "Detective",      0, Counters},
    {casino,         "casino",         "bgm_casino",     "time_casino",         "",               0, Borrowed},
    {tap,            "tap",            "TK_Disco",       "time_normal",         "",               0, Borrowed},
    {spotwise,       "spotwise",       "bgm_SW",         "time_spotwise",       "Spotwise",       0, Counters},
    {springFestival, "springFestival", "bgm_SF",         "time_springFestival", "SpringFestival", 0, Lists},
});
// clang-format on

}  // namespace

std::span<const ModeInfo> AllModes() { return kModes; }

// `springFestival` is 13, the last of the 14 rows. A saved 14 falls back to the normal mode's row.
const ModeInfo& InfoOf(LevelType type) {
    // A negative number turns into a huge unsigned one here, so the single comparison below
    // catches both ends of the range.
    const auto index = static_cast<std::size_t>(type);
    return index < kModes.size() ? kModes[index] : kModes.front();
}

}  // namespace tricklet
