#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// A scene wider than the picture, which a drag slides sideways. A move that would take it to 900 either
/// way is dropped whole, so it stops short of that.
class SW_Level_3 : public SWLevelBase {
    static constexpr float kBound = 900;

    Ref<Node> dragBg;
    Ref<Node> _dragBgRt;
    bool _dragging = false;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("dragBg", dragBg);
        f.State("dragging", _dragging);
    }

    void Start() override {
        SWLevelBase::Start();
        _dragBgRt = dragBg;
    }

    void OnBeginDrag(const PointerEvent& event) override {
        SWLevelBase::OnBeginDrag(event);
        _dragging = event.hit == dragBg;
    }

    void OnDrag(const PointerEvent& event) override {
        SWLevelBase::OnDrag(event);
        if (!_dragging) return;
        const Vec2 at = _dragBgRt->AnchoredPosition();
        const float x = at.x + event.delta.x;
        if (x >= kBound || x <= -kBound) return;
        _dragBgRt->SetAnchoredPosition({x, at.y});
    }
};
TRICKLET_COMPONENT(SW_Level_3);

}  // namespace tricklet::Spotwise
