#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rub `lambCell` through `shakeL` + 1 changes of direction in one touch, and the dream shows; then tap
/// `bookCell`. The three decoys, named "result", are put away at `gadTran` when tapped, and when the third
/// has gone the level fails and starts over. Cues "stroked" when a rub of the head begins to count, and
/// "unstroked" when it is let go before the dream shows.
class Level_162 : public Puzzle {
    static constexpr int kDecoys = 3;
    static constexpr std::string_view kDecoyName = "result";

    Ref<OperateCell> lambCell, bookCell;
    Ref<Node> dreamConent, spBook, gadTran;
    /// Shown again, where they began, at every `Init`.
    std::vector<Ref<Node>> cellTrans;
    int shakeL = 4;

    int shaking = 0;
    /// Decoys still to be tapped, and still to arrive.
    int tempIndex = kDecoys, index = kDecoys;
    bool canWin = false;

    void Bind(Fields& f) override {
        f("lambCell", lambCell)("bookCell", bookCell)("dreamConent", dreamConent)("spBook", spBook);
        f("gadTran", gadTran)("cellTrans", cellTrans)("shakeL", shakeL);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        shaking = shakeL;
        PutHome(cellTrans);
        Activate(cellTrans);
        Deactivate({dreamConent, spBook, gadTran});
        index = tempIndex = kDecoys;
    }
    void OnErasure() override {
        if (target != lambCell || canWin) return;
        if (shaking == shakeL) Cue("stroked");
        if (--shaking >= 0) return;
        shaking = shakeL;
        canWin = true;
        Activate({dreamConent, spBook, gadTran});
    }
    void OnRelease() override {
        if (!canWin && shaking != shakeL) Cue("unstroked");
        target = nullptr;
        shaking = shakeL;
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        if (canWin && cell == bookCell) return Solve(bookCell, 1);
        if (cell->GetNode().Name() != kDecoyName) return Fail(cell);
        if (--tempIndex <= 0) mask = true;
        Glide(cell, gadTran->Position(), 0.5f, {this, [this, decoy = cell] {
                                                    Deactivate(decoy);
                                                    if (--index <= 0) FailAndRestart();
                                                }});
    }
};
TRICKLET_COMPONENT(Level_162);

}  // namespace tricklet
