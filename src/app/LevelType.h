#pragma once

#include <span>
#include <string_view>

namespace tricklet {

/// The game modes. The numbers are saved, and the names key saves, folders and analytics.
enum class LevelType {
    normal,
    xmas,
    health,
    game99,
    fleeOut,
    xmas2020,
    fool,
    mom,
    storm,
    detective,
    casino,
    tap,
    spotwise,
    springFestival,
};

/// How far the player has got with a level: `Unlock` is solved, `Skip` reached but not solved.
enum class LevelState { None, Unlock, Lock, Skip };

/// Everything that the shell needs to know about one mode.
struct ModeInfo {
    LevelType type;
    std::string_view name;
    /// A clip of "CommonAudio".
    std::string_view music;
    /// What its play time is reported as.
    std::string_view timeKey;
    /// How its store keys begin, as in "XmasCurrentLevel". Casino and tap store nothing.
    std::string_view keyPrefix;
    /// A new player's current level.
    int firstLevel;
    enum class Progress {
        /// Shows the normal mode's level and can't change it.
        Borrowed,
        /// A current and a tallest level.
        Counters,
        /// Those, and the lists of solved and reached levels.
        Lists,
    } progress;
};

/// In the order of `LevelType`.
std::span<const ModeInfo> AllModes();
/// The normal mode's for a number that is no mode.
const ModeInfo& InfoOf(LevelType type);
inline std::string_view NameOf(LevelType type) { return InfoOf(type).name; }

}  // namespace tricklet
