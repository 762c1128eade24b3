#include "levels/kit/Puzzle.h"

namespace tricklet {

/// What is asked for has to be made: bring `result1Cell` under `result2Cell`. Every tap is wrong.
class Level_39 : public Puzzle {
    Ref<OperateCell> result1Cell, result2Cell;
    /// Where `result1Cell` settles.
    Ref<Node> anchor;
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override {
        f("result1Cell", result1Cell)("result2Cell", result2Cell)("anchor", anchor)("cellTrans", cellTrans);
    }
    void Start() override { InitLimitCells(cellTrans); }
    void Init() override {
        Puzzle::Init();
        PutHome(result1Cell);
        ShuffleHomes(cellTrans);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail(cell);
    }
    void OnRelease() override {
        if (UiHitted(result1Cell->Position(), 0) != result2Cell) return;
        Decide();
        Glide(result1Cell, anchor->Position(), 0.5f, {this, [this] { Solve(target); }});
    }
};
TRICKLET_COMPONENT(Level_39);

}  // namespace tricklet
