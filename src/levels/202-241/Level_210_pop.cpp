#include "levels/kit/Puzzle.h"
#include "levels/kit/RemoteDrag.h"

namespace tricklet {

/// Dragging `mouseCell` slides `controlTarget` sideways by the pointer's movement times `speed`; its height
/// stays where the template put it, and it may leave the play area. Tap `resultCell` to win; a tap on any
/// other piece but the handle is wrong. `faces` shows its first picture before and its second after.
class Level_210_pop : public Puzzle {
    static constexpr float kWinDelay = 0.5f;

    Ref<OperateCell> mouseCell, resultCell;
    Ref<Node> controlTarget;
    std::vector<Ref<Node>> faces;
    float speed = 1;

    /// The controlled object's local place at the first `Init`.
    std::optional<Vec2> oriPos;
    RemoteDrag drag_;

    void Bind(Fields& f) override {
        f("mouseCell", mouseCell)("resultCell", resultCell)("controlTarget", controlTarget)("faces", faces);
        f("speed", speed);
    }
    void Init() override {
        Puzzle::Init();
        if (!oriPos) oriPos = controlTarget->LocalPosition();
        controlTarget->SetLocalPosition(*oriPos);
        ActivateOnly(faces, 0);
    }
    void OnPress() override {
        Puzzle::OnPress();
        if (target == mouseCell) drag_.Grab(controlTarget, Input::I().Pointer());
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        if (target == mouseCell) drag_.Follow(Input::I().Pointer(), speed, oriPos->y);
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        drag_.Release();
    }
    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || !cell) return;
        if (cell == resultCell) {
            ActivateOnly(faces, 1);
            Solve(cell, kWinDelay);
        } else if (cell != mouseCell) {
            Fail(cell);
        }
    }
};
TRICKLET_COMPONENT(Level_210_pop);

}  // namespace tricklet
