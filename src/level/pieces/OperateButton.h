#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace tricklet {

class OperateCell;

/// The button of a piece. Its events name the piece, and fire even while it is not interactable.
///
/// Fields: "key", an arrow key ("up", "down", "left" or "right") that presses it too, as a finger would: so
/// that a level's own pads can be played from the keyboard, each with a key of its own.
class OperateButton : public Button {
public:
    void Bind(Fields& f) override;
    void Update() override;

    Ref<OperateCell> thisOperateCell;
    Signal<Ref<OperateCell>> ClickAction, PressAction, ReleaseAction;
    /// Runs before `PressAction`.
    Callback<> PressActionNone;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    std::string key_;
    bool keyHeld_ = false;
};

/// Marks a button as the rotate handle.
class CellController : public Component {};

}  // namespace tricklet
