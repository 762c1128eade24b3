#pragma once

#include <algorithm>
#include <chrono>

#include "engine/Time.h"

namespace tricklet {

/// Says when the game's fixed steps fall due in real time.
class StepClock {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / Time::kStepsPerSecond;
    /// Time beyond this is dropped: after a stall or a suspend the game goes on from where it was.
    static constexpr int kMostStepsAtOnce = 6;

    explicit StepClock(Clock::time_point start) : next_(start) {}

    Clock::time_point NextStep() const { return next_; }

    int TakeDueSteps(Clock::time_point now) {
        if (now < next_) return 0;
        const auto due = (now - next_) / kStep + 1;
        next_ += due * kStep;
        return static_cast<int>(std::min<Clock::rep>(due, kMostStepsAtOnce));
    }

private:
    Clock::time_point next_;
};

}  // namespace tricklet
