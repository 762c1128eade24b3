#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Pieces of different sizes. One let go on another merges with it: the smaller goes, and the larger grows
/// by a fifth; between two of a size the one let go goes. Once one is left, a tap on it shows its solved
/// picture and wins; a tap before that is a cross. Each piece's `childrens` are [0] its normal and [1] its
/// solved picture; `cellTrans` are the same pieces as `cellTransCell`, index for index. The scene hears
/// "merged" at each merge, and "whole" when one is left.
class Level_345 : public Puzzle {
    static constexpr float kGrowth = 0.2f, kGrowSeconds = 0.3f;

    std::vector<Ref<OperateCell>> cellTransCell;
    std::vector<Ref<Node>> cellTrans;

    std::vector<Vec2> cellPos, cellScales;
    int index = 0;

    void Bind(Fields& f) override {
        f("cellTransCell", cellTransCell)("cellTrans", cellTrans);
        f.State("index", index);
    }
    void Start() override { InitLimitCells(cellTrans); }
    void Init() override {
        Puzzle::Init();
        if (cellPos.empty()) {
            for (const Ref<Node>& piece : cellTrans) {
                cellPos.push_back(piece->Position());
                cellScales.push_back(piece->Scale());
            }
        }
        for (std::size_t i = 0; i < cellTrans.size(); ++i) {
            Animate(cellTrans[i]).Kill();
            Activate(cellTrans[i]);
            cellTrans[i]->SetPosition(cellPos[i]);
            cellTrans[i]->SetScale(cellScales[i]);
        }
        for (const Ref<OperateCell>& piece : cellTransCell) ActivateOnly(piece->childrens, 0);
        index = static_cast<int>(cellTrans.size());
    }
    void OnRelease() override {
        if (!target) return;
        const Vec2 at = target->GetNode().Position();
        Ref<OperateCell> other = UiHitted(at, 0);
        if (!other || other == target) other = UiHitted(at, 1);
        if (!other) return;
        const bool keepPressed = other->GetNode().Scale().x < target->GetNode().Scale().x;
        const Ref<OperateCell> gone = keepPressed ? other : target;
        const Ref<OperateCell> grown = keepPressed ? target : other;
        Deactivate(gone);
        Animate(grown).Scale(Vec2{kGrowth, kGrowth}, kGrowSeconds).SetRelative();
        Cue("merged");
        if (--index == 1) Cue("whole");
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell || win || mask) return;
        if (index > 1) return Fail(cell);
        ActivateOnly(cell->childrens, 1);
        Solve(cell);
    }
};
TRICKLET_COMPONENT(Level_345);

}  // namespace tricklet
