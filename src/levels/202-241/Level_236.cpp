#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Pieces named "star" may be dragged anywhere, and stay where they are dropped. A tap on one that lies on
/// `checkCell` wins, with the tick on it; a tap on one that lies anywhere else is wrong. Other pieces do
/// nothing.
class Level_236 : public Puzzle {
    Ref<OperateCell> checkCell;
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override { f("checkCell", checkCell)("cellTrans", cellTrans); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell || cell->Name() != "star") return;
        if (UiHitted(cell->Position(), 1) == checkCell) {
            Solve(cell, 1);
        } else {
            Fail(cell);
        }
    }
};
TRICKLET_COMPONENT(Level_236);

}  // namespace tricklet
