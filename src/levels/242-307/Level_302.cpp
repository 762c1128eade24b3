#include "engine/Log.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// Things of several kinds come from the right, one at a time, under a jumper. Each must be jumped over: one
/// that meets the jumper standing restarts the level. The one kind to land on must be landed on in the zone;
/// landing there on any other kind restarts the level too.
class Level_302 : public JumpPuzzle {
    static constexpr int kStand = 0, kRaised = 1, kFirstKind = 2, kToStomp = 4, kStomped = 5;

    Ref<Node> winL, winR, falsePosL, falsePosR;
    Ref<Image> bugImg, footImg;

    int index = kFirstKind;

    void Bind(Fields& f) override {
        BindJump(f);
        f("winL", winL)("winR", winR)("falsePosL", falsePosL)("falsePosR", falsePosR);
        f("bugImg", bugImg)("footImg", footImg);
        f.State("index", index);
    }
    void Init() override {
        JumpPuzzle::Init();
        if (sprites.size() <= kStomped) {
            Log::Error("the jumper needs at least six pictures");
            mask = true;
            return;
        }
        if (!Ready()) return;
        ShowPicture(footImg, kStand);
        index = kFirstKind;
        ShowPicture(bugImg, index);
    }
    void OnUpdate() override {
        JumpPuzzle::OnUpdate();
        if (mask || win || !canMove) return;
        if (Run()) {
            index = Random::Int(kFirstKind, static_cast<int>(sprites.size()) - 1);
            ShowPicture(bugImg, index);
            return;
        }
        if (!jump && Between(Axis::x, arrowRect, falsePosL, falsePosR)) Trip();
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || jump) return;
        ShowPicture(footImg, kRaised);
        Jump();
    }

    void Land() override {
        ShowPicture(footImg, kStand);
        if (!Between(Axis::x, arrowRect, winL, winR)) {
            if (index == kToStomp) CueNearMiss(Axis::x, arrowRect, winL, winR);
            tweener = Sequence().Append(StepBack()).AppendCallback([this] {
                jump = false;
                canMove = true;
            });
            return;
        }
        canMove = false;
        if (index == kToStomp) {
            ShowPicture(bugImg, kStomped);
            Solve(content);
            return;
        }
        tweener = Sequence().Append(StepBack()).AppendCallback([this] {
            mask = true;
            FailAndRestart(content);
        });
    }
};
TRICKLET_COMPONENT(Level_302);

}  // namespace tricklet
