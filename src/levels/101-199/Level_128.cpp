#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap `resultCell`, but only once `result_1Cell` has been moved off `result1CheckCell`; it counts as moved
/// from then on, even if it is put back.
class Level_128 : public Puzzle {
    Ref<OperateCell> resultCell, result_1Cell, result1CheckCell;
    std::vector<Ref<Node>> cellTrans;
    bool flag = false;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("result_1Cell", result_1Cell)("result1CheckCell", result1CheckCell);
        f("cellTrans", cellTrans).State("flag", flag);
    }
    void Start() override { InitLimitCells({resultCell}); }
    void Init() override {
        Puzzle::Init();
        flag = false;
        PutHome(cellTrans);
    }
    void OnRelease() override {
        if (target == result_1Cell && PieceUnder(result_1Cell) != result1CheckCell) flag = true;
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (!target) return;
        flag&& target == resultCell ? Solve(resultCell) : Fail(target);
    }
};
TRICKLET_COMPONENT(Level_128);

}  // namespace tricklet
