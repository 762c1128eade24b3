/*
 * Translates mouse, wheel, touch and key events into fingers, posture and engine input. Events
 * update the hand, the picked tool and each control's state at once; `Step` then reads these and
 * passes motion and charging to `Input`. A control can be held by a key, the mouse or a touch, and
 * `IsHeld` joins the three. Touches on the screen go straight to `Input`, past the hand.
 */
#include "platform/phone/Phone.h"

#include "engine/input/Input.h"
#include "platform/phone/PhoneLayout.h"

namespace tricklet {
namespace {

using PhoneLayout::kScreen;
using Pose = Posture::Pose;
using Tool = Hand::Tool;

// How many steps a control stays active after a single trigger, even if it is let go at once.
constexpr int kTiltSteps = 30, kJoltSteps = 36, kBlinkSteps = 7;

}  // namespace

void Phone::MouseDown(Button button, Vec2 point) {
    // Comes first because the checks below look at the stored position, not at `point`.
    MouseMove(point);
    if (hand_.IsPressed()) {
        // A right click during a drag pins the dragging finger where it is.
        if (button == Button::Right) hand_.TogglePin(point);
    } else if (IsMouseOnScreen() && button == Button::Right && IsHeld(Control::TwoFingers)) {
        // The point only waits here; `Step` lands all of them together once the control is let go.
        hand_.AimPin(point);
    } else if (IsMouseOnScreen()) {
        hand_.Press(point, button == Button::Right ? Tool::Pin : NextTool());
        // A picked tool serves for one press, then the plain finger returns.
        pickedTool_ = Tool::Finger;
        // Remembered so that letting go of the other button does not end the drag.
        dragButton_ = button;
    } else if (button == Button::Left) {
        heldByMouse_ = PhoneLayout::ButtonAt(point);
        if (heldByMouse_) Trigger(*heldByMouse_);
    }
}

void Phone::MouseMove(Vec2 point) {
    mouse_ = point;
    // The hand gets a point clamped to the screen, so a drag that leaves it slides along the edge.
    // `mouse_` keeps the real point, which the strip's buttons need.
    hand_.Move(kScreen.Clamp(point));
}

void Phone::MouseUp(Button button) {
    if (button == Button::Left) heldByMouse_.reset();
    if (button == dragButton_) hand_.Release();
}

void Phone::Wheel(Vec2 notches) {
    if (!IsMouseOnScreen()) return;
    // Some desktops turn the wheel sideways while Shift is down.
    const float turned = notches.y != 0 ? notches.y : notches.x;
    if (IsHeld(Control::Pinch)) {
        hand_.Spread(*mouse_, turned);
    } else if (IsHeld(Control::TwoFingers)) {
        hand_.Twist(*mouse_, turned);
    } else {
        Input::I().Scroll(*mouse_, notches);
    }
}

void Phone::TouchDown(int id, Vec2 point) {
    if (kScreen.Contains(point)) {
        Input::I().FingerDown(id, point);
    } else if (const auto control = PhoneLayout::ButtonAt(point)) {
        // Kept by touch, so that several touches can hold buttons at once and each lets go of its
        // own.
        heldByTouch_[id] = *control;
        Trigger(*control);
    }
}

void Phone::TouchMove(int id, Vec2 point) { Input::I().FingerMove(id, kScreen.Clamp(point)); }

void Phone::TouchUp(int id) {
    // `erase` returns 1 for a touch that held a button. `Input` was told of no finger for that
    // one, so it gets no lift either.
    if (!heldByTouch_.erase(id)) Input::I().FingerUp(id);
}

void Phone::KeyDown(Control control) {
    // A key that is held down may report itself again and again; only the first report gets past
    // this.
    if (std::exchange(states_[IndexOf(control)].keyHeld, true)) return;
    // These two only change what the mouse does while they are down.
    if (control == Control::TwoFingers || control == Control::Pinch) return;
    if (control == Control::Pin && (hand_.IsPressed() || IsMouseOnScreen())) {
        // The zero point is never used: without a position the condition holds only during a drag,
        // and `TogglePin` then ignores its point.
        hand_.TogglePin(mouse_.value_or(Vec2{}));
        pickedTool_ = Tool::Finger;
    } else {
        Trigger(control);
    }
}

void Phone::PutDown() {
    hand_.LiftPins();
    posture_.SetPose(Pose::Flat);
    pickedTool_ = Tool::Finger;
    charging_ = false;
}

void Phone::Step() {
    if (!IsHeld(Control::TwoFingers)) hand_.LandPins();

    // Gives -1, 0 or 1; opposite controls that are both active cancel out.
    const auto axis = [&](Control less, Control more) { return float(IsActive(more) - IsActive(less)); };
    posture_.SetTilt(
        {axis(Control::TiltLeft, Control::TiltRight), axis(Control::TiltTowards, Control::TiltAway)});
    posture_.SetShaking(IsActive(Control::Shake));
    posture_.SetJolting(IsActive(Control::Jolt));
    // Counted down after the reads above, so that a count of 30 tilts for exactly 30 steps.
    for (ControlState& state : states_) state.lingerSteps = std::max(0, state.lingerSteps - 1);

    // Posture and hand move first, so that `Input` gets this step's motion and finger positions.
    posture_.Step();
    hand_.Step();
    Input::I().SetMotion(posture_.Gravity(), posture_.UserAcceleration());
    Input::I().SetCharging(charging_);
}

// Tools, poses and the charger show the state they are in, however it came about. The others are
// active while held and for as long as their count lingers.
bool Phone::IsActive(Control control) const {
    switch (control) {
        case Control::Pin: return NextTool() == Tool::Pin;
        case Control::TwoFingers: return NextTool() == Tool::Pair;
        case Control::Pinch: return NextTool() == Tool::Pinch;
        case Control::Upright: return posture_.GetPose() == Pose::Upright;
        case Control::UpsideDown: return posture_.GetPose() == Pose::UpsideDown;
        case Control::FaceDown: return posture_.GetPose() == Pose::FaceDown;
        case Control::Charger: return charging_;
        default: return IsHeld(control) || states_[IndexOf(control)].lingerSteps > 0;
    }
}

std::optional<Control> Phone::Hovered() const {
    // Nothing counts as hovered during a drag, even when the mouse passes over the strip.
    return mouse_ && !hand_.IsPressed() ? PhoneLayout::ButtonAt(*mouse_) : std::nullopt;
}

void Phone::Trigger(Control control) {
    int& lingerSteps = states_[IndexOf(control)].lingerSteps;
    // The default for a short press; the tilts and the jolt replace it with a longer count below.
    lingerSteps = kBlinkSteps;
    const auto tiltInsteadOf = [&](Control opposite) {
        lingerSteps = kTiltSteps;
        // Otherwise a tilt to the right soon after one to the left would add up to none until the
        // older count ran out.
        states_[IndexOf(opposite)].lingerSteps = 0;
    };
    switch (control) {
        case Control::Pin: return ToggleTool(Tool::Pin);
        case Control::Lift: return hand_.LiftPins();
        case Control::TwoFingers: return ToggleTool(Tool::Pair);
        case Control::Pinch: return ToggleTool(Tool::Pinch);
        case Control::TiltLeft: return tiltInsteadOf(Control::TiltRight);
        case Control::TiltRight: return tiltInsteadOf(Control::TiltLeft);
        case Control::TiltAway: return tiltInsteadOf(Control::TiltTowards);
        case Control::TiltTowards: return tiltInsteadOf(Control::TiltAway);
        case Control::Upright: return TogglePose(Pose::Upright);
        case Control::UpsideDown: return TogglePose(Pose::UpsideDown);
        case Control::FaceDown: return TogglePose(Pose::FaceDown);
        case Control::Flat: return posture_.SetPose(Pose::Flat);
        case Control::Shake: break;
        case Control::Jolt: lingerSteps = kJoltSteps; break;
        case Control::VolumeDown:
        case Control::VolumeUp:
            if (onVolume) onVolume(control == Control::VolumeUp);
            break;
        case Control::Charger: charging_ = !charging_; break;
        case Control::Back: return Input::I().Press(Key::Back);
    }
}

// Triggering the current pose again lays the phone flat.
void Phone::TogglePose(Pose pose) { posture_.SetPose(posture_.GetPose() == pose ? Pose::Flat : pose); }
void Phone::ToggleTool(Tool tool) { pickedTool_ = pickedTool_ == tool ? Tool::Finger : tool; }

bool Phone::IsHeld(Control control) const {
    return states_[IndexOf(control)].keyHeld || heldByMouse_ == control ||
           std::ranges::any_of(heldByTouch_, [&](const auto& touch) { return touch.second == control; });
}

Tool Phone::NextTool() const {
    // Only keys count here, and the pinch wins when both are down. A press on the strip's button
    // goes through `ToggleTool` instead, so its choice arrives as `pickedTool_` and outlasts the
    // press.
    if (states_[IndexOf(Control::Pinch)].keyHeld) return Tool::Pinch;
    if (states_[IndexOf(Control::TwoFingers)].keyHeld) return Tool::Pair;
    return pickedTool_;
}

bool Phone::IsMouseOnScreen() const { return mouse_ && kScreen.Contains(*mouse_); }

}  // namespace tricklet
