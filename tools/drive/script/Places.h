#pragma once

#include <string_view>

#include "engine/Node.h"

namespace tricklet::Drive {

/// How a script's points and offsets are meant.
enum class Units {
    Pixels,
    /// As on a screen of 1080 by 1920, so that a solution works on any screen.
    Reference,
};

struct Place {
    /// None for a bare point.
    Ref<Node> node;
    /// On the screen.
    Vec2 point;

    /// Where a word such as `$road+40,0` is now, be it hidden or off the screen.
    static Place Locate(std::string_view word, Units units);
    /// The same for a finger to go to: throws when it is hidden or off the screen.
    static Place Aim(std::string_view word, Units units);
};

}  // namespace tricklet::Drive
