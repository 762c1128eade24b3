/*
 * Judges a tap by where the word lies at that moment, so nothing has to be remembered between the
 * drag and the tap.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drag a word out of the question to below `resultCell`, then tap `resultCell`.
class Level_56 : public Puzzle {
    Ref<OperateCell> resultCell;
    Ref<Node> resultTextCell;
    std::vector<Ref<Node>> cellTrans, cells;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("resultTextCell", resultTextCell)("cellTrans", cellTrans)("cells", cells);
    }
    void Start() override { InitLimitCells(cells); }
    void Init() override {
        Puzzle::Init();
        PutHome(resultTextCell);
        ShuffleHomes(cellTrans);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        // A smaller y is lower. Equal heights do not count as below, and sideways distance is
        // ignored.
        const bool wordIsBelow = resultTextCell->Position().y < resultCell->Position().y;
        cell == resultCell&& wordIsBelow ? Solve(cell) : Fail(cell);
    }
};
TRICKLET_COMPONENT(Level_56);

}  // namespace tricklet
