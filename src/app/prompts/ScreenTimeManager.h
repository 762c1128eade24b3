#pragma once

#include "engine/Callback.h"
#include "engine/Shared.h"

namespace tricklet {

/// The screen-time prompt. It has no panel yet, and lets every player straight through.
class ScreenTimeManager {
public:
    static ScreenTimeManager& I() { return Shared<ScreenTimeManager>(); }

    void Init(const Callback<>& done) { done(); }
    void CheckResult(int /*state*/) {}
    void Attent() {}
};

}  // namespace tricklet
