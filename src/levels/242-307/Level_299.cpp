/*
 * Alternates between two phases told apart by canMove: the thing hangs on the swinging carrier, or
 * it is on its way down after a tap. OnClick picks the way down from where the thing is along x:
 * over an open target Land glides it to a fixed point and Landed shows the result, otherwise
 * OnUpdate moves it down until it counts as a miss. Both endings set canMove again, and the level
 * is won once both target flags are 1.
 */
#include "engine/Log.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A carrier swings along the top with something to drop; a tap drops it, and it must land once in each of
/// two targets. A drop over neither target, or over one already filled, falls to the bottom with a cross;
/// the targets already filled stay filled.
class Level_299 : public ArcadePuzzle {
    Ref<Node> moveRect, arrowRect, arrowOri, borderL, borderR, borderT, borderB, footTran, tempRect;
    Ref<Node> winLan1, winRan1, winPos1, winLan2, winRan2, winPos2;
    std::vector<Ref<Node>> winShowObjs;
    float moveSpeed = 400, arrowSpeed = 1400;

    bool canMove = true, canWin = false;
    // A flag is -1 while its target is open and 1 once it is taken; winState is the index into
    // winShowObjs for the landing under way.
    int winFlag1 = -1, winFlag2 = -1, winState = -1;
    float winSp0 = 0, winSp1 = 0;
    RoutineHandle tweener;

    void Bind(Fields& f) override {
        f("moveRect", moveRect)("arrowRect", arrowRect)("arrowOri", arrowOri)("borderL", borderL);
        f("borderR", borderR)("borderT", borderT)("borderB", borderB)("footTran", footTran)("tempRect",
                                                                                            tempRect);
        f("winLan1", winLan1)("winRan1", winRan1)("winPos1", winPos1)("winLan2", winLan2)("winRan2", winRan2);
        f("winPos2", winPos2)("winShowObjs", winShowObjs)("moveSpeed", moveSpeed)("arrowSpeed", arrowSpeed);
        f.State("canMove", canMove)("canWin", canWin)("winFlag1", winFlag1)("winFlag2", winFlag2);
    }
    void Init() override {
        ArcadePuzzle::Init();
        canWin = false;
        canMove = true;
        winFlag1 = winFlag2 = winState = -1;
        PlaceBetween(moveRect, Axis::x, borderL, borderR, Along(Axis::y, borderT));
        // A glide left running would go on moving arrowRect and could call Landed while winState
        // is -1, an index that at() rejects.
        tweener.Stop();
        arrowRect->SetPosition(arrowOri->Position());
        footTran->SetPosition(borderB->Position());
        // Distance over speed gives seconds: 700 units at 1400 take 0.5 s. arrowRect must already
        // be at its start, as the height is measured from there.
        winSp0 = AnchoredDistance(tempRect, arrowRect->Position(), winPos1, Axis::y) / arrowSpeed;
        winSp1 = AnchoredDistance(tempRect, arrowRect->Position(), winPos2, Axis::y) / arrowSpeed;
        if (winShowObjs.size() < 2) {
            Log::Error("winShowObjs needs what each of the two targets shows");
            mask = true;
            return;
        }
        Deactivate(winShowObjs);
        Activate(arrowRect);
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win) return;
        if (canMove) {
            SwingStep(moveRect, Axis::x, borderL, borderR, moveSpeed);
            arrowRect->SetPosition(arrowOri->Position());
            return;
        }
        // While canWin is set the glide moves arrowRect, and a fall step on top would disturb it.
        if (!canWin) Advance(arrowRect, Axis::y, -Time::kStep * arrowSpeed);
        if (Along(Axis::y, arrowRect) > Along(Axis::y, Bottom)) return;
        canMove = true;
        Fail(content);
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !canMove) return;
        canMove = false;
        // The flag is taken at the tap, before the landing; canMove stays false meanwhile, so no
        // second tap can come between.
        if (Between(Axis::x, arrowRect, winLan1, winRan1) && winFlag1 != 1) {
            winFlag1 = 1;
            Land(0, winPos1, winSp0);
        } else if (Between(Axis::x, arrowRect, winLan2, winRan2) && winFlag2 != 1) {
            winFlag2 = 1;
            Land(1, winPos2, winSp1);
        } else {
            CueNearMiss(Axis::x, arrowRect, winLan1, winRan1);
            CueNearMiss(Axis::x, arrowRect, winLan2, winRan2);
        }
    }

    /// Takes as long as the free fall to the target's height would.
    void Land(int target, const Ref<Node>& at, float seconds) {
        winState = target;
        canWin = true;
        tweener = Glide(arrowRect, at->Position(), seconds, {this, [this] { Landed(); }});
    }
    void Landed() {
        canMove = true;
        canWin = false;
        Activate(winShowObjs.at(winState));
        // After a first landing on target 1 the flags are 1 and -1, so play goes on: with canMove
        // set, the next update puts the thing back on the carrier.
        if (winFlag1 != 1 || winFlag2 != 1) return;
        Deactivate(arrowRect);
        Solve(content);
    }
};
TRICKLET_COMPONENT(Level_299);

}  // namespace tricklet
