#include "level/pieces/OperateButton.h"

#include "level/pieces/OperateCell.h"

namespace tricklet {

TRICKLET_COMPONENT(OperateButton);
TRICKLET_COMPONENT(CellController);

void OperateButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    PressActionNone();
    PressAction(thisOperateCell);
}

void OperateButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    ReleaseAction(thisOperateCell);
}

void OperateButton::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    ClickAction(thisOperateCell);
}

}  // namespace tricklet
