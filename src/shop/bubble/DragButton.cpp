/*
 * Keeps a dragged button within its lane and tells a drag from a tap by the distance between press
 * and release.
 */
#include "shop/bubble/DragButton.h"

namespace tricklet {
namespace {

/// Pixels.
constexpr float kClickLimit = 20;

}  // namespace

TRICKLET_COMPONENT(DragButton);

void DragButton::Loosen(Ref<Node> top, Ref<Node> bottom) {
    top_ = top;
    bottom_ = bottom;
}

void DragButton::OnPointerDown(const PointerEvent& event) {
    grip_ = event.position.y - Position().y;
    Button::OnPointerDown(event);
}

void DragButton::OnDrag(const PointerEvent& event) {
    if (!top_) return;
    // Pressed at 530 with its centre at 500, the grip is 30, so a finger at 600 puts the centre at
    // 570.
    const float y = std::min(std::max(event.position.y - grip_, bottom_->Position().y), top_->Position().y);
    SetPosition({Position().x, y});
}

void DragButton::OnPointerClick(const PointerEvent& event) {
    if (Distance(event.position, event.pressPosition) < kClickLimit) Button::OnPointerClick(event);
}

}  // namespace tricklet
