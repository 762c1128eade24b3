#pragma once

#include "engine/ui/Button.h"

namespace tricklet {

/// A button that can be pushed up and down, out of the way. A finger that has travelled does not click it.
class DragButton : public Button {
public:
    /// Lets it be dragged between the heights of two nodes, until `Pin`.
    void Loosen(Ref<Node> top, Ref<Node> bottom);
    void Pin() { Loosen({}, {}); }

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    Ref<Node> top_, bottom_;
    /// How far above the centre it is held, in pixels.
    float grip_ = 0;
};

}  // namespace tricklet
