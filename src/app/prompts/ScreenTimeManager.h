#pragma once

#include <utility>

#include "engine/Callback.h"
#include "engine/Shared.h"

namespace tricklet {

/// Holds the start of the game back until the player has been through the native side's screen-time step.
class ScreenTimeManager {
public:
    static ScreenTimeManager& I() { return Shared<ScreenTimeManager>(); }

    /// `done` runs once: straight away for a player who has been through the step, else when the pop-up goes.
    void Init(Callback<> done);
    /// The native side's answer; 1 means that the step was gone through.
    void CheckResult(int state);
    /// The native side says that it is time for a break.
    void Attent();
    void InvokeAction() { std::exchange(completedCall_, {})(); }

    /// The step is still to be done.
    static bool CanPop();
    /// The pop-ups may simply be closed.
    bool Ignore() const { return ignore_; }

private:
    bool ignore_ = false;
    Callback<> completedCall_;
};

}  // namespace tricklet
