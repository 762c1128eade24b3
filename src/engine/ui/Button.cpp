/*
 * Turns pointer events into press, release and click signals, with `pressed_` tying a release to
 * an earlier press.
 */
#include "engine/ui/Button.h"

namespace tricklet {

TRICKLET_COMPONENT(Button);

void Button::Bind(Fields& f) {
    f("onClick", onClick)("onPress", onPress)("onRelease", onRelease)("interactable", interactable_);
    f.Optional("face", face_)("sink", sink_);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable_) return;
    SetPressed(true);
    onPress();
}

void Button::OnPointerUp(const PointerEvent&) {
    // Tests `pressed_`, not `interactable_`, so a button switched off mid-press still rises and
    // raises `onRelease`.
    if (!pressed_) return;
    SetPressed(false);
    onRelease();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable_) onClick();
}

// A button that goes away under the finger must not stay held.
void Button::OnDisable() { Button::OnPointerUp({}); }

void Button::SetPressed(bool pressed) {
    // The face moves by a relative step, so repeating a state would shift it again.
    if (std::exchange(pressed_, pressed) == pressed || !face_) return;
    face_->SetAnchoredPosition(face_->AnchoredPosition() + Vec2{0, pressed ? -sink_ : sink_});
}

}  // namespace tricklet
