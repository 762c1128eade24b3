#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Dragging `mouseCell` moves `controlTarget` by as much, times `speed`, wherever that takes it; tap
/// `result`. Any other piece is wrong, but the mouse itself is never.
class Level_108 : public Puzzle {
    Ref<OperateCell> mouseCell, result;
    Ref<Node> controlTarget;
    std::vector<Ref<Node>> cellTrans;
    float speed = 1;

    Vec2 preP, offset1;

    void Bind(Fields& f) override {
        f("mouseCell", mouseCell)("controlTarget", controlTarget)("result", result)("cellTrans", cellTrans);
        f("speed", speed);
    }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        controlTarget->SetLocalPosition({});
    }
    void OnPress() override {
        if (target != mouseCell) return;
        preP = Input::I().Pointer();
        offset1 = controlTarget->LocalPosition();
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        if (target != mouseCell) return;
        const Vec2 curP = Input::I().Pointer();
        offset1 += (curP - preP) * speed;
        controlTarget->SetLocalPosition(offset1);
        preP = curP;
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell == result) {
            Solve(cell);
        } else if (cell && cell != mouseCell) {
            Fail(cell);
        }
    }
};
TRICKLET_COMPONENT(Level_108);

}  // namespace tricklet
