#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Swipe each of the two side pieces once, in either direction. Swiping the piece between them up or down
/// fails, and the level starts over a second later.
class Level_261 : public Puzzle {
    Ref<OperateCell> resultL, resultR, resultMouth;
    /// The middle piece's start, where it goes when the level is solved or failed, and where it leans after
    /// the first side piece.
    Ref<Node> oriPos, winAn, LroAn, RroAn;
    Ref<Node> falseObj;
    /// Side pieces swiped so far.
    int index = 0;

    void Bind(Fields& f) override {
        f("resultL", resultL)("resultR", resultR)("resultMouth", resultMouth);
        f("oriPos", oriPos)("winAn", winAn)("LroAn", LroAn)("RroAn", RroAn)("falseObj", falseObj);
        f.State("index", index)("win", win);
    }
    void Init() override {
        Puzzle::Init();
        mask = win = false;
        resultMouth->GetNode().SetPosition(oriPos->Position());
        resultMouth->GetNode().SetRotation(0);
        index = 0;
        Deactivate(falseObj);
        for (const Ref<OperateCell>& side : {resultL, resultR}) {
            side->GetNode().SetHittable(true);
            Deactivate(side->childrens);
        }
    }
    void OnRelease() override {
        if (mask || win || !target) return;
        const Vec2 moved = Input::I().Pointer() - checkOnclick;
        if (moved.Length() < onClickLimit) return;
        if (target == resultMouth) {
            if (std::abs(moved.y) > onDragLimit) SlipAway();
            return;
        }
        if (target != resultL && target != resultR) return;
        ++index;
        target->GetNode().SetHittable(false);
        Activate(target->childrens);
        if (index == 1) {
            const Ref<Node> lean = target == resultL ? LroAn : RroAn;
            resultMouth->GetNode().SetRotation(lean->Rotation());
            resultMouth->GetNode().SetPosition(lean->Position());
        }
        if (index >= 2) {
            resultMouth->GetNode().SetPosition(winAn->Position());
            resultMouth->GetNode().SetRotation(0);
            Solve();
        }
    }

    void SlipAway() {
        Fail(resultMouth);
        Activate(falseObj);
        resultMouth->GetNode().SetPosition(winAn->Position());
        // Play stays open meanwhile, and a win in that second stands.
        After(1, [this] {
            if (!win) Init();
        });
    }
};
TRICKLET_COMPONENT(Level_261);

}  // namespace tricklet
