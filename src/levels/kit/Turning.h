#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "engine/Node.h"

namespace tricklet {

/// The signed turn, from -180 to 180 degrees, that takes `from` to `to` the shorter way.
inline float TurnBetween(float from, float to) {
    const float turn = WrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

/// Each frame, turns `node` the `share` (0 to 1) of the way that is left to `degrees`, the shorter way round,
/// and puts it there exactly once less than a degree is left. Answers whether it is there.
inline bool TurnTowards(Node& node, float degrees, float share) {
    const float left = TurnBetween(node.Rotation(), degrees);
    if (std::abs(left) < 1) {
        node.SetRotation(degrees);
        return true;
    }
    node.SetRotation(node.Rotation() + left * std::clamp(share, 0.f, 1.f));
    return false;
}

}  // namespace tricklet
