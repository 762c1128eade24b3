#pragma once

#include <optional>

#include "platform/phone/Finger.h"

namespace tricklet {

/// Two fingers that the mouse wheel spreads, closes and turns. When they run out of room they lift and take
/// a new grip, as a hand would.
class WheelPinch {
public:
    explicit WheelPinch(Vec2 centre) : centre_(centre) {}

    /// Positive notches spread the fingers.
    void Spread(float notches);
    /// Positive notches turn them anticlockwise.
    void Twist(float notches);
    /// False once the wheel has rested for a moment.
    bool Step();

    const std::optional<FingerPair>& Fingers() const { return fingers_; }

private:
    Vec2 Reach() const { return Vec2{reach_, 0}.Rotated(degrees_); }

    Vec2 centre_;
    std::optional<FingerPair> fingers_;
    float reach_ = 0, degrees_ = 0;
    float reachToGo_ = 0, degreesToGo_ = 0;
    int restedSteps_ = 0;
    bool justLifted_ = false;
};

}  // namespace tricklet
