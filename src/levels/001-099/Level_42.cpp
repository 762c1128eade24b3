#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drag `result` onto the girl. Every tap is wrong.
class Level_42 : public Puzzle {
    Ref<OperateCell> result, grilCell;
    /// Where `result` starts, and where it settles.
    Ref<Node> anchorOri, anchorResult;
    std::vector<Ref<Node>> cellTrans;
    RoutineHandle return_;

    void Bind(Fields& f) override {
        f("result", result)("grilCell", grilCell)("anchorOri", anchorOri)("anchorResult", anchorResult);
        f("cellTrans", cellTrans);
    }
    void Start() override { InitLimitCells({result}); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        result->SetPosition(anchorOri->Position());
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail(cell);
    }
    void OnRelease() override {
        // Clothes stay where they are dropped, on the girl too, where they are in the way of the shade.
        return_.Stop();
        if (target == result && PieceUnder(result) == grilCell) {
            Decide();
            Glide(result, anchorResult->Position(), 0.5f, {this, [this] { Solve(result); }});
        } else {
            return_ = Glide(result, anchorOri->Position(), 0.3f);
        }
    }
};
TRICKLET_COMPONENT(Level_42);

}  // namespace tricklet
