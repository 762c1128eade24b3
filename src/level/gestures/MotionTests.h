#pragma once

#include <optional>
#include <utility>

#include "engine/Math.h"

namespace tricklet {

/// Notices a jolt in the accelerometer's readings. Only rises count, so that a shake there and back is one.
class ShakeTest {
public:
    /// In g, on any one axis from one step to the next.
    static constexpr float kRise = 0.8f;

    bool IsShake(Vec3 acceleration) {
        const Vec3 rise = acceleration - previous_.value_or(acceleration);
        previous_ = acceleration;
        return std::max({rise.x, rise.y, rise.z}) > kRise;
    }
    /// After a gap in the readings, across which any change of pose would look like a jolt.
    void Reset() { previous_.reset(); }

private:
    std::optional<Vec3> previous_;
};

/// Notices the phone's top end rocking up and down.
class TiltTest {
public:
    /// In g along the phone: below the first it lies level, beyond the second it stands on end.
    static constexpr float kMinLimit = 0.1f, kMaxLimit = 0.99f;

    enum class Event { None, ChangedSide, OnEnd };

    Event Read(float y) {
        if (std::abs(y) > kMaxLimit) return Event::OnEnd;
        if (std::abs(y) <= kMinLimit) return Event::None;
        return std::exchange(topDown_, y > 0) == (y > 0) ? Event::None : Event::ChangedSide;
    }

private:
    std::optional<bool> topDown_;
};

}  // namespace tricklet
