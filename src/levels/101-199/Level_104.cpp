#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Each of the three ticks on a slot of its own. A tick let go elsewhere goes home without a verdict; the
/// third that lands on a slot decides.
class Level_104 : public Puzzle {
    static constexpr float kGlideSeconds = 0.3f;
    static constexpr int kTicks = 3;

    Ref<OperateCell> resultL, resultR, resultB;
    Ref<OperateCell> tickL, tickR, tickB;
    /// The ticks, each named by its place in this list.
    std::vector<Ref<Node>> cellTrans;
    Ref<OperateCell> tTickL, tTickR, tTickB;
    int index = 0;

    void Bind(Fields& f) override {
        f("resultL", resultL)("resultR", resultR)("resultB", resultB);
        f("tickL", tickL)("tickR", tickR)("tickB", tickB)("cellTrans", cellTrans);
        f.State("index", index);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        index = 0;
        tTickL = tTickR = tTickB = nullptr;
        PutHome(cellTrans);
    }
    void OnRelease() override {
        if (!target) return;
        const Ref<OperateCell> tick = target;
        const Ref<OperateCell> under = PieceUnder(tick);
        if (under && under == resultL) return Place(tick, tTickL, resultL);
        if (under && under == resultB) return Place(tick, tTickB, resultB);
        if (under && under == resultR) return Place(tick, tTickR, resultR);
        // A slot pressed and let go stays where it is.
        if (!Nodes(cellTrans).Contains(tick)) return;
        const auto home = IndexInName(tick, cellTrans.size());
        Glide(tick, home ? HomeOf(cellTrans[*home]) : HomeOf(tick), kGlideSeconds);
    }

    void Place(Ref<OperateCell> tick, Ref<OperateCell>& record, Ref<OperateCell> slot) {
        mask = true;
        record = tick;
        Glide(tick, slot->Position(), kGlideSeconds, {this, &Level_104::CheckWin});
    }
    void CheckWin() {
        if (++index < kTicks) {
            mask = false;
            return;
        }
        const Nodes placed{tTickL, tTickR, tTickB};
        if (placed.Contains(tickL) && placed.Contains(tickR) && placed.Contains(tickB)) {
            Solve({}, 1);
        } else {
            mask = true;
            FailAndRestart();
        }
    }
};
TRICKLET_COMPONENT(Level_104);

}  // namespace tricklet
