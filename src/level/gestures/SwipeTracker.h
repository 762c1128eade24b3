#pragma once

#include "engine/Math.h"

namespace tricklet {

struct Touch;

enum class slideVector { nullVector, left, right, up, down };

/// Follows one finger, and notices when it sets off or turns round.
class SwipeTracker {
public:
    /// Which of the three directions changed.
    struct Turns {
        bool upDown = false, leftRight = false, stroke = false;
    };

    /// Call once a step.
    Turns Track(const Touch& touch);

    /// The way of the last stroke, of the last sideways flick and of the last upright one. A lift clears
    /// them.
    slideVector currentVector{}, currentLRVector{}, currentUDVector{};
    /// Pixels in one step that make a stroke, and a flick.
    float vectorLimit = 5, vectorLRLimit = 50;

private:
    void Forget() { currentVector = currentLRVector = currentUDVector = slideVector::nullVector; }
};

}  // namespace tricklet
