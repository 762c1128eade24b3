#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Two moves, each a stick dropped somewhere, and then the verdict. Right are `tickT` and `tickB` in the
/// slots `resultT` and `resultB`, or `tickT` and `tickL` in `resultTR` and `resultB`, either way round.
class Level_103 : public Puzzle {
    static constexpr float kGlideSeconds = 0.3f;

    Ref<OperateCell> resultT, resultTR, resultB;
    Ref<OperateCell> tickT, tickL, tickB;
    /// Where a stick dropped on the slot of the same letter comes to rest, and how it lies there.
    Ref<Node> anchorT, anchorTR, anchorB;
    /// Every stick, each named by its place in this list.
    std::vector<Ref<Node>> cellTrans;
    std::vector<float> oriQuas;
    Ref<OperateCell> tTickT, tTickTR, tTickB;
    int index = 0;

    void Bind(Fields& f) override {
        f("resultT", resultT)("resultTR", resultTR)("resultB", resultB);
        f("tickT", tickT)("tickL", tickL)("tickB", tickB);
        f("anchorT", anchorT)("anchorTR", anchorTR)("anchorB", anchorB)("cellTrans", cellTrans);
        f.State("index", index);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        index = 0;
        tTickT = tTickTR = tTickB = nullptr;
        if (oriQuas.empty()) {
            for (const Ref<Node>& stick : cellTrans) oriQuas.push_back(stick->Rotation());
        }
        PutHome(cellTrans);
        for (std::size_t i = 0; i < cellTrans.size(); ++i) {
            cellTrans[i]->SetRotation(oriQuas[i]);
            cellTrans[i]->SetHittable(true);
        }
    }
    void OnRelease() override {
        if (!target) return;
        const Ref<OperateCell> stick = target;
        const Ref<OperateCell> under = PieceUnder(stick);
        if (under == resultT) return Place(stick, tTickT, anchorT);
        if (under == resultB) return Place(stick, tTickB, anchorB);
        if (under == resultTR) return Place(stick, tTickTR, anchorTR);
        if (stick == resultT || stick == resultTR || stick == resultB) return;

        mask = true;
        const auto home = IndexInName(stick, cellTrans.size());
        const Vec2 place = home ? HomeOf(cellTrans[*home]) : HomeOf(stick);
        Glide(stick, place, kGlideSeconds, {this, &Level_103::CheckWin});
    }

    void Place(Ref<OperateCell> stick, Ref<OperateCell>& slot, Ref<Node> anchor) {
        mask = true;
        stick->SetRotation(anchor->WorldRotation());
        slot = stick;
        stick->GetNode().SetHittable(false);
        Glide(stick, anchor->Position(), kGlideSeconds, {this, &Level_103::CheckWin});
    }
    void CheckWin() {
        if (++index < 2) {
            mask = false;
            return;
        }
        const auto holds = [](const Ref<OperateCell>& slot, const Ref<OperateCell>& stick) {
            return slot == stick;
        };
        const bool right = (holds(tTickT, tickT) && holds(tTickB, tickB)) ||
                           (holds(tTickT, tickB) && holds(tTickB, tickT)) ||
                           (holds(tTickTR, tickT) && holds(tTickB, tickL)) ||
                           (holds(tTickTR, tickL) && holds(tTickB, tickT));
        mask = false;
        right ? Solve({}, 1) : FailAndRestart();
    }
};
TRICKLET_COMPONENT(Level_103);

}  // namespace tricklet
