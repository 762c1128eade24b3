#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A bow swings left and right along the ground with its arrow on it; a tap looses the arrow straight up. It
/// hits when it leaves from inside the zone under the target, and flies off the top of the play area when
/// not, after which the bow swings on.
class Level_276 : public ArcadePuzzle {
    Ref<Node> moveRect, arrowRect, arrowOri, borderL, borderR, borderB, winLan, winRan, winPos, winHeart,
        tempRect;
    float moveSpeed = 400, arrowSpeed = 1600;

    bool canShoot = true, canMove = true, canWin = false;
    float yDis = 0, winSp = 0;
    RoutineHandle tweener;

    void Bind(Fields& f) override {
        f("moveRect", moveRect)("arrowRect", arrowRect)("arrowOri", arrowOri)("borderL", borderL);
        f("borderR", borderR)("borderB", borderB)("winLan", winLan)("winRan", winRan)("winPos", winPos);
        f("winHeart", winHeart)("tempRect", tempRect)("moveSpeed", moveSpeed)("arrowSpeed", arrowSpeed);
        f.State("canShoot", canShoot)("canMove", canMove)("canWin", canWin);
    }
    void Init() override {
        ArcadePuzzle::Init();
        canShoot = canMove = true;
        canWin = false;
        Deactivate(winHeart);
        PlaceBetween(moveRect, Axis::x, borderL, borderR, Along(Axis::y, borderB));
        tweener.Stop();
        arrowRect->SetPosition(arrowOri->Position());
        yDis = AnchoredDistance(tempRect, arrowRect->Position(), winPos, Axis::y);
        winSp = yDis / arrowSpeed;
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win) return;
        if (canMove) SwingStep(moveRect, Axis::x, borderL, borderR, moveSpeed);
        if (canShoot) {
            arrowRect->SetPosition(arrowOri->Position());
            return;
        }
        if (!canWin) Advance(arrowRect, Axis::y, Time::kStep * arrowSpeed);
        if (Along(Axis::y, arrowRect) > Along(Axis::y, BorderTEx)) {
            canShoot = canMove = true;
            Fail(content);
        }
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !canShoot) return;
        canShoot = canMove = false;
        if (!Between(Axis::x, arrowRect, winLan, winRan)) {
            CueNearMiss(Axis::x, arrowRect, winLan, winRan);
            return;
        }
        canWin = true;
        tweener = Glide(arrowRect, winPos->Position(), winSp, {this, [this] {
                                                                   Activate(winHeart);
                                                                   Solve(content);
                                                               }});
    }
};
TRICKLET_COMPONENT(Level_276);

}  // namespace tricklet
