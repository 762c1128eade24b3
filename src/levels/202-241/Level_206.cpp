#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The pieces stand on fixed places, their order turned round by a random step at every start. A piece
/// dropped on another settles on it, and both stay put. Once `result1` and `result2` lie one on the other
/// with nothing else beneath, a tap on them wins; any other tap on a piece starts over with a new order. The
/// scene hears "mended" as that pair comes together.
///
/// Every piece is in `cellTrans`, named by its index there.
class Level_206 : public Puzzle {
    static constexpr float kSettleSeconds = 0.3f;

    Ref<OperateCell> result1, result2;
    std::vector<Ref<Node>> cellTrans;

    bool canWin = false;

    void Bind(Fields& f) override {
        f("result1", result1)("result2", result2)("cellTrans", cellTrans);
        f.State("canWin", canWin);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        ShuffleHomes(cellTrans);
        for (const Ref<Node>& piece : cellTrans) piece->Get<OperateCell>()->CanMove = true;
        canWin = false;
    }
    void OnPress() override {
        if (target) target->GetNode().BringToFront();
    }
    void OnRelease() override {
        if (!target) return;
        if (const Ref<OperateCell> beneath = PieceUnder(target)) {
            const bool pair =
                (target == result1 && beneath == result2) || (target == result2 && beneath == result1);
            if (!canWin && pair && !UiHitted(target->Position(), 2)) {
                canWin = true;
                Cue("mended");
            }
            target->CanMove = beneath->CanMove = false;
            Glide(target, beneath->Position(), kSettleSeconds);
        } else if (const auto n = IndexInName(target, cellTrans.size())) {
            SendHome(cellTrans[*n], kSettleSeconds);
        }
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        if ((cell == result1 || cell == result2) && canWin) {
            Solve(result2);
        } else {
            mask = true;
            FailAndRestart(cell->Position());
        }
    }
};
TRICKLET_COMPONENT(Level_206);

}  // namespace tricklet
