#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drop `result1` on `resultL` and `result_` on `resultR`; the second placement wins. Any other drop sends
/// the piece back, with no cross. The pieces of `cellTrans` are named after their places in it.
class Level_110 : public Puzzle {
    static constexpr float kGlideSeconds = 0.3f, kWinDelay = 1;

    Ref<OperateCell> result1, result_, resultL, resultR;
    Ref<Node> anchorL, anchorR;
    std::vector<Ref<Node>> cellTrans;
    /// A piece whose home is somewhere else on the screen, and that place. Dropped there it goes back like
    /// any other, and the scene is cued "homesick" to answer it.
    Ref<OperateCell> stray, strayHome;

    void Bind(Fields& f) override {
        f("result1", result1)("result_", result_)("resultL", resultL)("resultR", resultR);
        f("anchorL", anchorL)("anchorR", anchorR)("cellTrans", cellTrans);
        f("stray", stray)("strayHome", strayHome);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
    }
    void OnRelease() override {
        if (!target) return;
        const Ref<OperateCell> under = PieceUnder(target);
        if (target == result1 && under == resultL) return Place(anchorL);
        if (target == result_ && under == resultR) return Place(anchorR);
        // The slots stay where they are. A piece goes to its own place, which its name gives when it is
        // right.
        if (!target->CanMove) return;
        if (target == stray && under == strayHome) Cue("homesick");
        SendHome(target, kGlideSeconds);
    }

    void Place(Ref<Node> anchor) {
        mask = true;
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
