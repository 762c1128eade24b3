/*
 * Each drag step updates the current stroke, which starts afresh when the vertical direction
 * changes. When the drag ends, a fast last step turns that stroke into a throw.
 */
#include "framework/list/ScrollRectPro.h"

#include "engine/Time.h"

namespace tricklet::Kestrel {

TRICKLET_COMPONENT(ScrollRectPro);

void ScrollRectPro::Update() {
    if (std::isnan(Content()->AnchoredPosition().y)) Content()->SetAnchoredPosition({});
    ScrollView::Update();
}

void ScrollRectPro::OnDrag(const PointerEvent& event) {
    flicking_ = std::abs(event.delta.y) >= dragLimit;
    const bool upwards = event.delta.y > 0;
    if (event.delta.y != 0 && (!stroke_ || stroke_->upwards != upwards)) {
        stroke_ = Stroke{upwards, event.position, Time::Elapsed()};
    }
    ScrollView::OnDrag(event);
}

void ScrollRectPro::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // stroke_ and flicking_ are reset even when no throw follows, so the next drag can't inherit
    // them.
    const auto stroke = std::exchange(stroke_, std::nullopt);
    if (!std::exchange(flicking_, false) || !stroke || !IsVertical()) return;
    // The floor prevents a division by zero when the stroke began in this same step.
    const float seconds = std::max(static_cast<float>(Time::Elapsed() - stroke->since), Time::kStep);
    const float distance = Viewport()->ToLocal(event.position).y - Viewport()->ToLocal(stroke->from).y;
    // A stroke of 300 units in 0.5 seconds gives a velocity of 1200.
    SetVelocity({0, 2 * distance / seconds});
}

}  // namespace tricklet::Kestrel
