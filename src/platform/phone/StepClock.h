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
    /// A screen that nothing has changed for so many steps is still.
    static constexpr int kStillAfterSteps = 30;
    /// On a still screen the game wakes for every so many steps, or for input, whichever comes first. Waking
    /// costs far more than an idle step, and sixty wakes a second were most of what a still game cost.
    static constexpr int kStepsAWakeWhenStill = 3;
    /// A screen on which only what loops for ever moves counts as still, but wakes, and is drawn, for every
    /// so many steps: thirty frames a second are plenty for a pulse, and cost half of sixty.
    static constexpr int kStepsAWakeWhenBreathing = 2;

    /// What the steps taken at a wake did to the screen.
    enum class Sight {
        Nothing,
        /// Only what merely breathes moved (`Scene::FirmRevision`).
        Breath,
        Change
    };

    explicit StepClock(Clock::time_point start) : next_(start) {}

    Clock::time_point NextStep() const { return next_; }
    bool IsStill() const { return stillSteps_ >= kStillAfterSteps; }
    /// The next step, or on a still screen the last of the next few.
    Clock::time_point NextWake() const {
        if (!IsStill()) return next_;
        return next_ + ((breathing_ ? kStepsAWakeWhenBreathing : kStepsAWakeWhenStill) - 1) * kStep;
    }
    void Saw(int steps, Sight sight) {
        stillSteps_ = sight == Sight::Change ? 0 : stillSteps_ + steps;
        breathing_ = sight == Sight::Breath;
    }
    /// Input has come: the steps fall due one by one again.
    void Stir() { stillSteps_ = 0; }

    int TakeDueSteps(Clock::time_point now) {
        if (now < next_) return 0;
        const auto due = (now - next_) / kStep + 1;
        next_ += due * kStep;
        return static_cast<int>(std::min<Clock::rep>(due, kMostStepsAtOnce));
    }

private:
    Clock::time_point next_;
    int stillSteps_ = 0;
    bool breathing_ = false;
};

}  // namespace tricklet
