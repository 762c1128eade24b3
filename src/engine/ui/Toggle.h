#pragma once

#include "engine/input/Pointer.h"

namespace tricklet {

/// Of the toggles below its node, at most one is on.
class ToggleGroup : public Component {
public:
    /// Whether a tap on the one that is on switches it off.
    bool AllowsNone() const { return allowNone_; }

    void Bind(Fields& f) override;

private:
    bool allowNone_ = false;
};

/// A check box, switch or radio button: a tap flips it, and its `mark` shows while it is on.
class Toggle : public PointerHandler {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return on_; }
    /// Raises `onValueChanged` when that is a change.
    void SetOn(bool on);
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void Bind(Fields& f) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override { ShowMark(); }

private:
    void ShowMark();

    Ref<Node> mark_;
    bool on_ = false, interactable_ = true;
};

}  // namespace tricklet
