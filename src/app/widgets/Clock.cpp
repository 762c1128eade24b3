/*
 * Turns both hands by a fixed angle in each `Update`, whatever time has passed, so their speed
 * follows the step rate.
 */
#include "app/widgets/Clock.h"

#include "engine/Random.h"

namespace tricklet {
namespace {

constexpr float kSecondHandDegreesPerStep = -0.5f;

}  // namespace

TRICKLET_COMPONENT(Clock);

void Clock::Bind(Fields& f) {
    f("minTran", minTran)("secondTran", secondTran).Handler("Begin", [this] { Begin(); });
}

void Clock::Begin() { minTran->SetRotation(static_cast<float>(Random::Int(0, 360))); }

void Clock::Update() {
    secondTran->SetRotation(WrapDegrees(secondTran->Rotation() + kSecondHandDegreesPerStep));
    // A sixtieth of the second hand's step: that hand goes round in 720 steps, this one in 43200.
    minTran->SetRotation(WrapDegrees(minTran->Rotation() + kSecondHandDegreesPerStep / 60));
}

}  // namespace tricklet
