#pragma once

#include <utility>

#include "engine/Math.h"

namespace tricklet {

/// Measures the twist and the pinch of two fingers from the span between them.
class TwoFingers {
public:
    struct Change {
        /// Degrees anticlockwise.
        float twist = 0;
        /// Pixels farther apart. Zero on the first move, which only takes the measure.
        float spread = 0;
    };

    void Begin(Vec2 span) {
        span_ = span;
        zooming_ = false;
    }

    Change Move(Vec2 span) {
        const Vec2 before = std::exchange(span_, span);
        const bool zooming = std::exchange(zooming_, true);
        return {SignedAngle(before, span), zooming ? span.Length() - before.Length() : 0};
    }

private:
    Vec2 span_;
    bool zooming_ = false;
};

}  // namespace tricklet
