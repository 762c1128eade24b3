#pragma once

#include "engine/Math.h"

namespace tricklet {

/// A finger that the mouse has put on the screen. It lifts when it is destroyed.
class Finger {
public:
    explicit Finger(Vec2 position);
    ~Finger();
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

    /// In screen pixels.
    Vec2 Position() const { return position_; }
    void MoveTo(Vec2 position);

private:
    int id_;
    Vec2 position_;
};

/// Two fingers on either side of a point. They land, move and lift in the same steps, so that neither is ever
/// taken for a tap.
struct FingerPair {
    /// `reach` leads from the centre to the second finger.
    FingerPair(Vec2 centre, Vec2 reach) : first(centre - reach), second(centre + reach) {}

    void MoveTo(Vec2 centre, Vec2 reach) {
        first.MoveTo(centre - reach);
        second.MoveTo(centre + reach);
    }

    Finger first, second;
};

}  // namespace tricklet
