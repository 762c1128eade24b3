#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// Something swings left and right along the ground; a tap shoots it straight up, and it reaches its target
/// when it leaves from inside the zone under it. A miss rises to the top of the play area and is put back
/// where it left.
class Level_278 : public ArcadePuzzle {
    static constexpr int kHiddenAtStart = -1;

    Ref<Node> moveRect, arrowOri, borderL, borderR, winLan, winRan, winPos, tempRect, winObjShow;
    int layerChange = kHiddenAtStart;
    float moveSpeed = 400, arrowSpeed = 1600;

    bool canMove = true, canWin = false;
    Vec2 tempMovePos;
    float yDis = 0, winSp = 0;
    RoutineHandle tweener;

    void Bind(Fields& f) override {
        f("moveRect", moveRect)("arrowOri", arrowOri)("borderL", borderL)("borderR", borderR);
        f("winLan", winLan)("winRan", winRan)("winPos", winPos)("tempRect", tempRect);
        f("layerChange", layerChange)("moveSpeed", moveSpeed)("arrowSpeed", arrowSpeed);
        f.Optional("winObjShow", winObjShow);
        f.State("canMove", canMove)("canWin", canWin);
    }
    void Init() override {
        ArcadePuzzle::Init();
        canMove = true;
        canWin = false;
        tweener.Stop();
        PlaceBetween(moveRect, Axis::x, borderL, borderR, Along(Axis::y, arrowOri));
        yDis = AnchoredDistance(tempRect, moveRect->Position(), winPos, Axis::y);
        winSp = yDis / arrowSpeed;
        if (!winObjShow) return;
        if (layerChange == kHiddenAtStart) {
            Deactivate(winObjShow);
        } else {
            winObjShow->SetSiblingIndex(layerChange);
        }
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win) return;
        if (canMove) {
            SwingStep(moveRect, Axis::x, borderL, borderR, moveSpeed);
            return;
        }
        if (canWin) return;
        Advance(moveRect, Axis::y, Time::kStep * arrowSpeed);
        if (Along(Axis::y, moveRect) < Along(Axis::y, BorderTEx)) return;
        canMove = true;
        moveRect->SetPosition(tempMovePos);
        Fail(content);
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !canMove) return;
        canMove = false;
        tempMovePos = moveRect->Position();
        if (!Between(Axis::x, moveRect, winLan, winRan)) {
            CueNearMiss(Axis::x, moveRect, winLan, winRan);
            return;
        }
        canWin = true;
        tweener = Glide(moveRect, winPos->Position(), winSp, {this, [this] { Hit(); }});
    }

    void Hit() {
        if (winObjShow) {
            Activate(winObjShow);
            if (layerChange != kHiddenAtStart) winObjShow->BringToFront();
        }
        Solve(content);
    }
};
TRICKLET_COMPONENT(Level_278);

}  // namespace tricklet
