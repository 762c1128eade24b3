#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace tricklet::Detective {

/// The Detective mode's constants and its table of cases. A case has a number, which names its folder,
/// its picture and its saves, and a place in the list that the player opens in order.
struct BuildConfig {
    /// Milliseconds for a heart to come back, and a full stock.
    static constexpr std::int64_t HEART_TIME_DOWN = 120000;
    static constexpr int LOVE_COUNT = 5;
    /// Hints that a hint or case-over video gives.
    static constexpr int VIDEO_TIP = 1;
    /// The picture's frame, and its width over its height.
    static constexpr Vec2 GAME_VIEW_SIZE{900, 1060};
    static constexpr float GAME_VIEW_ROTA = 900.f / 1060;

    /// Every case, in the list's order.
    static const std::vector<int> ResList;
    /// The cases that the "jrtt" store leaves out.
    static const std::vector<int> LeftOutOnJrtt;
    static const std::vector<int> ResList_Low;

    /// The picture of the case on its card, and the name of its scene picture; none for a number that is
    /// no case.
    static std::optional<std::string> GetHomeItemImgName(int resIndex);
    static std::optional<std::string> GetGameResName(int resIndex);
};

}  // namespace tricklet::Detective
