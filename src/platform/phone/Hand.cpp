/*
 * Turns a mouse's presses, drags and wheel into touches. A touch lasts as long as its `Finger`
 * object, so moving the pointer between `pins_` and `drag_` keeps the same touch down, and
 * destroying it lifts it. `Press` starts a drag, `Step` moves it and `Release` ends it; `Move`
 * only notes the point for them.
 */
#include "platform/phone/Hand.h"

#include <utility>

#include "engine/input/Input.h"

namespace tricklet {
namespace {

// From the cursor to the second finger. Both pairs fit on a piece 200 wide.
constexpr Vec2 kPairReach{48, 0}, kPinchReach{80, 0};
constexpr float kLongestClick = 12;

}  // namespace

void Hand::Press(Vec2 point, Tool tool) {
    if (drag_) return;
    wheel_.reset();
    mouse_ = point;
    Drag drag{.tool = tool, .start = point};
    const auto pin = std::ranges::find_if(
        pins_, [&](const auto& finger) { return Distance(finger->Position(), point) <= kFingerRadius; });

    if (tool == Tool::Pair || tool == Tool::Pinch) {
        // Without room no drag begins, and the `Release` that follows does nothing.
        if (!HasRoomFor(2)) return;
        drag.pair = std::make_unique<FingerPair>(point, tool == Tool::Pair ? kPairReach : kPinchReach);
    } else if (pin != pins_.end()) {
        drag.tool = Tool::Pin;
        drag.finger = std::move(*pin);
        // Keeps the finger from jumping to the cursor: a pin at x 100 grabbed at x 110 has offset
        // -10 and stays at 100 until the mouse moves.
        drag.offset = drag.finger->Position() - point;
        drag.liftsPin = true;
        pins_.erase(pin);
    } else {
        if (!HasRoomFor(1)) return;
        drag.finger = std::make_unique<Finger>(point);
    }
    drag_ = std::move(drag);
}

void Hand::Release() {
    if (!drag_) return;
    // `Step` puts the finger where the assist says, which need not be the mouse's place; the drag
    // ends at the mouse itself.
    DragTo(mouse_);
    // Any finger not handed back to `pins_` here is lifted by the reset below.
    if (drag_->tool == Tool::Pin && !drag_->liftsPin) pins_.push_back(std::move(drag_->finger));
    drag_.reset();
}

void Hand::TogglePin(Vec2 point) {
    if (!drag_) {
        // The press and release fall on the same point, so a pin found there counts as clicked and
        // is lifted; elsewhere a new one stays.
        Press(point, Tool::Pin);
    } else if (drag_->finger) {
        drag_->tool = Tool::Pin;
        drag_->liftsPin = false;
    } else {
        return;
    }
    Release();
}

void Hand::AimPin(Vec2 point) {
    if (!drag_ && HasRoomFor(1)) aimedPins_.push_back(point);
}

void Hand::LandPins() {
    for (const Vec2 point : std::exchange(aimedPins_, {})) pins_.push_back(std::make_unique<Finger>(point));
}

void Hand::LiftPins() {
    pins_.clear();
    aimedPins_.clear();
}

void Hand::Spread(Vec2 point, float notches) {
    if (StartWheel(point)) wheel_->Spread(notches);
}

void Hand::Twist(Vec2 point, float notches) {
    if (StartWheel(point)) wheel_->Twist(notches);
}

void Hand::Step() {
    if (drag_) DragTo(drag_->assist.Follow(mouse_));
    if (wheel_ && !wheel_->Step()) wheel_.reset();
}

std::vector<Hand::Mark> Hand::Marks() const {
    std::vector<Mark> marks;
    const auto markPair = [&](const FingerPair& pair) {
        marks.insert(marks.end(), {{pair.first.Position()}, {pair.second.Position()}});
    };
    for (const auto& pin : pins_) marks.push_back({pin->Position(), true});
    for (const Vec2 point : aimedPins_) marks.push_back({point});
    if (drag_ && drag_->tool == Tool::Pin) marks.push_back({drag_->finger->Position(), true});
    if (drag_ && drag_->pair) markPair(*drag_->pair);
    if (wheel_ && wheel_->Fingers()) markPair(*wheel_->Fingers());
    return marks;
}

// Leaves out the fingers of a drag or a wheel gesture. `Press` therefore ends the gesture before
// it asks, and `StartWheel` refuses during a drag.
bool Hand::HasRoomFor(int fingers) const {
    return std::ssize(pins_) + std::ssize(aimedPins_) + fingers <= Input::kMaxTouches;
}

bool Hand::StartWheel(Vec2 point) {
    if (drag_ || !HasRoomFor(2)) return false;
    if (!wheel_) wheel_.emplace(point);
    return true;
}

void Hand::DragTo(Vec2 point) {
    Drag& drag = *drag_;
    // Once cleared this stays so: a drag that returns to its start is still no click.
    if (Distance(point, drag.start) > kLongestClick) drag.liftsPin = false;
    if (drag.finger) {
        drag.finger->MoveTo(point + drag.offset);
    } else if (drag.tool == Tool::Pair) {
        drag.pair->MoveTo(point, kPairReach);
    } else {
        // The centre stays at the press. With the mouse 20 to the right, the reach is 80 + 20 =
        // 100 and the fingers are 200 apart.
        drag.pair->MoveTo(drag.start, kPinchReach + point - drag.start);
    }
}

}  // namespace tricklet
