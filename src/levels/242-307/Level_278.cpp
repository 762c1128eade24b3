#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// Something swings left and right along the ground; a tap shoots it straight up, and it reaches its target
/// when it leaves from inside the zone under it. A miss rises to the top of the play area and is put back
/// where it left.
class Level_278 : public SelfShotPuzzle {
    static constexpr int kHiddenAtStart = -1;

    Ref<Node> arrowOri, borderL, borderR, winLan, winRan, winObjShow;
    int layerChange = kHiddenAtStart;

    void Bind(Fields& f) override {
        f("moveRect", moveRect)("arrowOri", arrowOri)("borderL", borderL)("borderR", borderR);
        f("winLan", winLan)("winRan", winRan)("winPos", winPos)("tempRect", tempRect);
        f("layerChange", layerChange)("moveSpeed", moveSpeed)("arrowSpeed", arrowSpeed);
        f.Optional("winObjShow", winObjShow);
        BindShot(f);
    }
    void Init() override {
        SelfShotPuzzle::Init();
        Reload();
        PlaceBetween(moveRect, Axis::x, borderL, borderR, Along(Axis::y, arrowOri));
        MeasureFlight(Axis::y);
        if (!winObjShow) return;
        if (layerChange == kHiddenAtStart) {
            Deactivate(winObjShow);
        } else {
            winObjShow->SetSiblingIndex(layerChange);
        }
    }
    void OnUpdate() override {
        SelfShotPuzzle::OnUpdate();
        if (mask || win) return;
        if (canMove) {
            SwingStep(moveRect, Axis::x, borderL, borderR, moveSpeed);
            return;
        }
        if (FlyMiss(Axis::y) && Along(Axis::y, moveRect) >= Along(Axis::y, BorderTEx)) PutBack();
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !canMove) return;
        Fire(Axis::x, winLan, winRan);
    }

    void Hit() override {
        if (winObjShow) {
            Activate(winObjShow);
            if (layerChange != kHiddenAtStart) winObjShow->BringToFront();
        }
        Solve(content);
    }
};
TRICKLET_COMPONENT(Level_278);

}  // namespace tricklet
