/*
 * Turns presses and the list of touches into the signals for start, move, end and pinch.
 * OnPointerDown records a hold for the finger, and Update reports only moves of held fingers, then
 * follows the pinch. A hold lasts until OnPointerUp or OnDisable removes it.
 */
#include "engine/input/Gestures.h"

#include "engine/input/Input.h"

namespace tricklet {

TRICKLET_COMPONENT(Gestures);

namespace {

Gesture MakeGesture(int finger, Vec2 position, Vec2 startPosition, Vec2 delta) {
    const auto touches = Input::I().Touches();
    // Measured between the first two touches on the screen, whether or not this node holds them.
    const float distance = touches.size() < 2 ? 0 : Distance(touches[0].position, touches[1].position);
    return {finger, position, startPosition, delta, Input::I().TouchCount(), distance};
}

}  // namespace

void Gestures::Bind(Fields& f) { f("singleFinger", singleFinger_); }

void Gestures::OnPointerDown(const PointerEvent& event) {
    holds_.push_back({event.finger, event.position});
    onStart(MakeGesture(event.finger, event.position, event.position, {}));
}

void Gestures::OnPointerUp(const PointerEvent& event) {
    // After OnDisable has cleared the holds, a late up finds none and reports no end.
    if (std::erase_if(holds_, [&](const Hold& hold) { return hold.finger == event.finger; }) == 0) return;
    onEnd(MakeGesture(event.finger, event.position, event.pressPosition, {}));
}

// Moves come from the touches, not from drag events, which wait for a threshold.
void Gestures::Update() {
    const auto touches = Input::I().Touches();
    for (const Touch& touch : touches) {
        const Hold* hold = FindHold(touch.finger);
        if (!hold || touch.phase != TouchPhase::Moved || (singleFinger_ && touches.size() > 1)) continue;
        onMove(MakeGesture(touch.finger, touch.position, hold->startPosition, touch.delta));
    }
    // A listener of onMove may have stopped this component.
    if (IsRunning()) FollowPinch();
}

void Gestures::OnDisable() {
    holds_.clear();
    pinch_.reset();
}

const Gestures::Hold* Gestures::FindHold(int finger) const {
    const auto hold = std::ranges::find(holds_, finger, &Hold::finger);
    return hold == holds_.end() ? nullptr : &*hold;
}

void Gestures::FollowPinch() {
    const auto touches = Input::I().Touches();
    if (touches.size() < 2 || touches[0].IsLifted() || touches[1].IsLifted()) {
        pinch_.reset();
        return;
    }

    const Touch &first = touches[0], &second = touches[1];
    const Vec2 middle = (first.position + second.position) / 2;
    const float distance = Distance(first.position, second.position);
    if (!pinch_) {
        // The first step with two fingers only records where the pinch starts; a report needs a
        // later change of distance.
        if (FindHold(first.finger) || FindHold(second.finger)) pinch_ = {middle, distance};
    } else if (std::exchange(pinch_->distance, distance) != distance) {
        // Going from 100 to 120 apart is reported, but two fingers sliding along at a steady 100
        // are not. The start position stays that of the pinch's first step.
        onPinch(MakeGesture(first.finger, middle, pinch_->startPosition, (first.delta + second.delta) / 2));
    }
}

}  // namespace tricklet
