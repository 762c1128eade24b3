#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"
#include "levels/kit/Reaction.h"

namespace tricklet {

/// Drop `result1` on `resultL` and `result_` on `resultR`; the second placement wins. Any other drop sends
/// the piece back, with no cross. The pieces of `cellTrans` are named after their places in it.
///
/// The scene answers each drop: a mum that takes her baby is cued "hugged", and whoever a baby is wrongly
/// dropped on is cued "refused", so that it can show whose mum it really is.
class Level_110 : public Puzzle {
    static constexpr float kGlideSeconds = 0.3f, kWinDelay = 1;

    Ref<OperateCell> result1, result_, resultL, resultR;
    Ref<Node> anchorL, anchorR;
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override {
        f("result1", result1)("result_", result_)("resultL", resultL)("resultR", resultR);
        f("anchorL", anchorL)("anchorR", anchorR)("cellTrans", cellTrans);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
    }
    void OnRelease() override {
        if (!target) return;
        const Ref<OperateCell> under = PieceUnder(target);
        if (target == result1 && under == resultL) return Place(resultL, anchorL);
        if (target == result_ && under == resultR) return Place(resultR, anchorR);
        // The slots stay where they are. A piece goes to its own place, which its name gives when it is
        // right.
        if (!target->CanMove) return;
        if (under) Reaction::CueBelow(under->GetNode(), "refused");
        SendHome(target, kGlideSeconds);
    }

    void Place(const Ref<OperateCell>& mum, const Ref<Node>& anchor) {
        mask = true;
        Reaction::CueBelow(mum->GetNode(), "hugged");
        Glide(target, anchor->Position(), kGlideSeconds, {this, &Level_110::CheckWin});
    }
    void CheckWin() {
        if (PieceUnder(result1) == resultL && PieceUnder(result_) == resultR) {
            Solve(content, kWinDelay);
        } else {
            mask = false;
        }
    }
};
TRICKLET_COMPONENT(Level_110);

}  // namespace tricklet
