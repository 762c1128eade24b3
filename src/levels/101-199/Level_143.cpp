#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Move and turn `result1Cell` until its head lies on `checkHeadCell` and its foot on `checkFootCell`, each
/// turned like its mark to within `winLimit` degrees. A finger on a mark takes the figure.
///
/// The head and the foot must not stop a finger, so that what lies under them is the figure and then the
/// mark.
class Level_143 : public Puzzle {
    static constexpr float kSettleSeconds = 0.5f;

    Ref<OperateCell> result1Cell, headCell, footCell, checkHeadCell, checkFootCell;
    /// Where the head and the foot settle once the figure is in place, and how they are turned then.
    Ref<Node> headAnchor, footAnchor;
    std::vector<Ref<Node>> cellTrans;
    float winLimit = 10;

    void Bind(Fields& f) override {
        f("result1Cell", result1Cell)("headCell", headCell)("footCell", footCell);
        f("checkHeadCell", checkHeadCell)("checkFootCell", checkFootCell);
        f("headAnchor", headAnchor)("footAnchor", footAnchor)("cellTrans", cellTrans)("winLimit", winLimit);
    }
    void Start() override { InitLimitCells(cellTrans); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        for (const Ref<Node>& piece : cellTrans) piece->SetRotation(0);
    }
    void OnPress() override {
        if (!target) return;
        const Nodes marks{checkHeadCell, checkFootCell};
        if (marks.Contains(target)) {
            target = result1Cell;
        } else if (marks.Contains(target2)) {
            target2 = result1Cell;
        }
    }
    void OnRelease() override {
        if (PieceUnder(headCell) != checkHeadCell || PieceUnder(footCell) != checkFootCell) return;
        if (AngleBetween(checkFootCell, footCell) > winLimit ||
            AngleBetween(checkHeadCell, headCell) > winLimit)
            return;
        Decide();
        if (tempTarget) tempTarget->Unfocus();
        footCell->SetRotation(footAnchor->WorldRotation());
        headCell->SetRotation(headAnchor->WorldRotation());
        Glide(headCell, headAnchor->Position(), kSettleSeconds);
        Glide(footCell, footAnchor->Position(), kSettleSeconds, {this, [this] { Solve(result1Cell, 1); }});
    }

    /// Degrees, from 0 to 180.
    static float AngleBetween(Ref<OperateCell> a, Ref<OperateCell> b) {
        const float turn = WrapDegrees(a->GetNode().WorldRotation() - b->GetNode().WorldRotation());
        return std::min(turn, 360 - turn);
    }
};
TRICKLET_COMPONENT(Level_143);

}  // namespace tricklet
