#include "platform/phone/WheelPinch.h"

#include <utility>

namespace tricklet {
namespace {

// A reach is half the distance between the fingers. Both grips fit on a piece 200 wide.
constexpr float kSpreadingGrip = 40, kClosingGrip = 80, kShortestReach = 10, kLongestReach = 480;
constexpr float kReachPerNotch = 20, kDegreesPerNotch = 15;
constexpr float kReachPerStep = 7, kDegreesPerStep = 5;
constexpr int kStepsUntilLift = 24;

/// Takes at most `most` out of `store`, whichever its sign.
float Draw(float& store, float most) {
    const float taken = std::clamp(store, -most, most);
    store -= taken;
    return taken;
}

}  // namespace

void WheelPinch::Spread(float notches) { reachToGo_ += notches * kReachPerNotch; }
void WheelPinch::Twist(float notches) { degreesToGo_ += notches * kDegreesPerNotch; }

bool WheelPinch::Step() {
    if (reachToGo_ == 0 && degreesToGo_ == 0) return ++restedSteps_ < kStepsUntilLift;
    restedSteps_ = 0;
    // The game must see a step without fingers between two grips.
    if (std::exchange(justLifted_, false)) return true;

    if (!fingers_) {
        reach_ = reachToGo_ < 0 ? kClosingGrip : kSpreadingGrip;
        fingers_.emplace(centre_, Reach());
    } else if ((reachToGo_ < 0 && reach_ <= kShortestReach) || (reachToGo_ > 0 && reach_ >= kLongestReach)) {
        fingers_.reset();
        justLifted_ = true;
    } else {
        reach_ = std::max(kShortestReach, reach_ + Draw(reachToGo_, kReachPerStep));
        degrees_ += Draw(degreesToGo_, kDegreesPerStep);
        fingers_->MoveTo(centre_, Reach());
    }
    return true;
}

}  // namespace tricklet
