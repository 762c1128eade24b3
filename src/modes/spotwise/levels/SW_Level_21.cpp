#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// A nesting doll. One finger on either half carries the whole doll; with a finger holding each half, the
/// finger on the upper half pulls it off, once it has risen 100 in all.
class SW_Level_21 : public SWLevelBase {
    static constexpr float kOpenDistance = 100;

    int _touchingUpCount = 0, _touchingDownCount = 0;
    float _dragDis = 0;
    bool opened = false;
    Ref<SWDragItem> doll, up, down;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("doll", doll)("up", up)("down", down);
        f.State("touchingUpCount", _touchingUpCount)("touchingDownCount", _touchingDownCount);
        f.State("dragDis", _dragDis)("opened", opened);
    }

    /// Whether the press began on that half.
    static bool PressedOn(const PointerEvent& event, const Ref<SWDragItem>& half) {
        for (Ref<Node> node = event.hit; node; node = node->Parent()) {
            if (node == Ref<Node>(&half->GetNode())) return true;
        }
        return false;
    }

    void OnPointerDown(const PointerEvent& event) override {
        if (PressedOn(event, up)) ++_touchingUpCount;
        if (PressedOn(event, down)) ++_touchingDownCount;
    }

    void OnPointerUp(const PointerEvent& event) override {
        if (PressedOn(event, up)) --_touchingUpCount;
        if (PressedOn(event, down)) --_touchingDownCount;
    }

    void OnBeginDrag(const PointerEvent& event) override {
        SWLevelBase::OnBeginDrag(event);
        if (DraggingItem() == up || DraggingItem() == down) {
            // The finger carries the whole doll, not the half it pressed.
            doll->StartDrag(event.finger);
            SetDraggingItem(doll);
        }
    }

    void OnDrag(const PointerEvent& event) override {
        if (opened) return;
        if (_touchingUpCount > 0 && _touchingDownCount > 0) {
            if (!PressedOn(event, up)) return;
            _dragDis += event.delta.y;
            if (_dragDis >= kOpenDistance) DoOpen();
        } else if (_touchingUpCount > 0 || _touchingDownCount > 0) {
            if (const Ref<SWDragItem> item = DraggingItem()) item->MoveDelta(event.delta);
        }
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (_touchingUpCount == 0 && _touchingDownCount == 0) SWLevelBase::OnEndDrag(event);
    }

    void DoOpen() {
        if (std::exchange(opened, true)) return;
        Node& half = up->GetNode();
        Animate(&half).MoveLocalY(half.LocalPosition().y + 300, 0.5f);
    }
};
TRICKLET_COMPONENT(SW_Level_21);

}  // namespace tricklet::Spotwise
