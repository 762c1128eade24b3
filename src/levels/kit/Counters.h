#pragma once

#include <utility>

#include "engine/Node.h"
#include "engine/Time.h"

namespace tricklet {

/// Counts the seconds for which something has gone on without a break: a hold, a tilt, doing nothing.
class HoldTimer {
public:
    /// Call once a step. Answers the seconds so far.
    float Step(bool holding = true) {
        steps_ = holding ? steps_ + 1 : 0;
        return Elapsed();
    }
    float Elapsed() const { return static_cast<float>(steps_) / Time::kStepsPerSecond; }
    void Reset() { steps_ = 0; }

private:
    int steps_ = 0;
};

/// Counts quick taps on one and the same thing.
class TapSeries {
public:
    /// Answers the length of the series, this tap included.
    int Tap(Ref<Node> tapped) {
        count_ = tapped == tapped_ ? count_ + 1 : 1;
        tapped_ = tapped;
        pause_.Reset();
        return count_;
    }
    /// Call once a step. When the pause has grown too long, ends the series and answers what it was on.
    Ref<Node> Step(float longestPause) {
        return tapped_ && pause_.Step() >= longestPause ? std::exchange(tapped_, {}) : nullptr;
    }

private:
    Ref<Node> tapped_;
    int count_ = 0;
    HoldTimer pause_;
};

}  // namespace tricklet
