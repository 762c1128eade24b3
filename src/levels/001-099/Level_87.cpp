#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drop the middle one of three pieces on `result2`, and the other two on `result1`.
class Level_87 : public Puzzle {
    Ref<OperateCell> result1, result2;
    std::vector<Ref<Node>> cellTrans;
    /// Right drops still needed.
    int index = 0;

    void Bind(Fields& f) override { f("result1", result1)("result2", result2)("cellTrans", cellTrans); }
    void Start() override { InitLimitCells(cellTrans); }
    void Init() override {
        Puzzle::Init();
        index = static_cast<int>(cellTrans.size());
        PutHome(cellTrans);
        for (const Ref<Node>& piece : cellTrans) piece->SetHittable(true);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail(cell);
    }
    void OnRelease() override {
        // Let go of it, or the lift of a second finger would count the same drop again.
        const Ref<Node> piece = std::exchange(target, {});
        if (!Nodes(cellTrans).Contains(piece)) return;
        const Ref<OperateCell> place = piece == cellTrans[1] ? result2 : result1;
        if (PieceUnder(piece) != place) return SendHome(piece, 0.3f);
        piece->SetHittable(false);
        Glide(piece, place->Position(), 0.3f, {this, &Level_87::Check});
    }
    void Check() {
        if (--index == 0) Solve({}, 1);
    }
};
TRICKLET_COMPONENT(Level_87);

}  // namespace tricklet
