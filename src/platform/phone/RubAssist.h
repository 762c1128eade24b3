#pragma once

#include "engine/Math.h"

namespace tricklet {

/// A wide rub or a swipe must cover 50 screen pixels in one step, which is easy for a thumb and hard for a
/// mouse. While the mouse goes to and fro, or moves briskly, this gathers its motion into strides of that
/// length; any slower motion passes as it is, so that a piece can be placed exactly.
class RubAssist {
public:
    explicit RubAssist(Vec2 start)
        : reported_(start), mouse_(start), x_{start.x, start.x}, y_{start.y, start.y} {}

    /// Once a step: where the finger is, with the mouse at `mouse`.
    Vec2 Follow(Vec2 mouse);

private:
    /// The motion along one axis since it last turned round.
    struct Stroke {
        /// Whether a stroke long enough for a rub ends here.
        bool TurnsAt(float position);

        float from, to;
    };

    Vec2 reported_, mouse_;
    Stroke x_, y_;
    int rubStepsLeft_ = 0, stepsGathered_ = 0;
};

}  // namespace tricklet
