#include "engine/motion/Animator.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A marker runs from right to left, round and round; one tap while it is in the zone wins. A tap at any
/// other moment only plays the action pose for a moment: there is nothing to lose but time.
class Level_292 : public ArcadePuzzle {
    enum Pose { kRest, kAction };

    Ref<Node> arrowRect, borderL, borderR, arrOri, winL, winR;
    std::vector<Ref<Node>> checkActs;
    Ref<Animator> wormAni;
    float downDuration = 0.3f, arrowSpeed = 400;

    bool down = false, canMove = true;
    float timmer = 0;

    void Bind(Fields& f) override {
        f("arrowRect", arrowRect)("borderL", borderL)("borderR", borderR)("arrOri", arrOri)("winL", winL);
        f("winR", winR)("checkActs", checkActs)("wormAni", wormAni)("downDuration", downDuration);
        f("arrowSpeed", arrowSpeed);
        f.State("down", down)("canMove", canMove);
    }
    void Init() override {
        ArcadePuzzle::Init();
        canMove = true;
        down = false;
        wormAni->SetEnabled(true);
        ActivateOnly(checkActs, kRest);
        arrowRect->SetPosition({Along(Axis::x, borderR), Along(Axis::y, arrOri)});
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win) return;
        if (down) {
            timmer += Time::kStep;
            if (timmer >= downDuration) {
                timmer = 0;
                down = false;
                ActivateOnly(checkActs, kRest);
            }
        }
        if (!canMove) return;
        Advance(arrowRect, Axis::x, -Time::kStep * arrowSpeed);
        if (Along(Axis::x, arrowRect) < Along(Axis::x, borderL))
            arrowRect->SetPosition({Along(Axis::x, borderR), Along(Axis::y, arrowRect)});
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || down) return;
        down = true;
        timmer = 0;
        ActivateOnly(checkActs, kAction);
        if (!Between(Axis::x, arrowRect, winL, winR)) {
            CueNearMiss(Axis::x, arrowRect, winL, winR);
            return;
        }
        wormAni->SetEnabled(false);
        canMove = false;
        Solve(content);
    }
};
TRICKLET_COMPONENT(Level_292);

}  // namespace tricklet
