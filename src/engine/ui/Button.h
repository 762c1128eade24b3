#pragma once

#include "engine/input/Pointer.h"

namespace tricklet {

/// Its node's whole rectangle answers taps; it needs no picture of its own.
class Button : public PointerHandler {
public:
    Signal<> onClick, onPress, onRelease;

    /// A button that is not interactable still stops the finger, but raises nothing.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void Bind(Fields& f) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void SetPressed(bool pressed);

    /// The part that moves down by `sink_` units while a finger is on the button.
    Ref<Node> face_;
    float sink_ = 8;
    bool interactable_ = true, pressed_ = false;
};

}  // namespace tricklet
