#pragma once

#include "engine/ui/Button.h"

namespace tricklet {

class OperateCell;

/// The button of a piece. Its events name the piece, and fire even while it is not interactable.
class OperateButton : public Button {
public:
    Ref<OperateCell> thisOperateCell;
    Signal<Ref<OperateCell>> ClickAction, PressAction, ReleaseAction;
    /// Runs before `PressAction`.
    Callback<> PressActionNone;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
};

/// Marks a button as the rotate handle.
class CellController : public Component {};

}  // namespace tricklet
