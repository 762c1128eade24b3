#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Carry `result1Cell` onto `result2Cell`; a tap on anything is wrong. With `curLevel` 72 the place to drop
/// it has a second part, `result3Cell`, which counts as well and is a handle for `boxCell`.
class Level_15 : public Puzzle {
    static constexpr int kTwoPartLevel = 72;

    Ref<OperateCell> result1Cell, result2Cell, result3Cell, boxCell;
    /// Where the carried piece settles.
    Ref<Node> anchor;
    std::vector<Ref<Node>> cellTrans;
    /// Which of the pieces at the carried one's position counts, front first.
    int HitIndex = 0;
    /// The tick goes in the middle of the stage, not on the drop place.
    bool contentTrue = false;
    bool randomCell = true;
    int curLevel = -1;

    void Bind(Fields& f) override {
        f("result1Cell", result1Cell)("result2Cell", result2Cell)("anchor", anchor)("cellTrans", cellTrans);
        f.Optional("result3Cell", result3Cell).Optional("boxCell", boxCell);
        f("HitIndex", HitIndex)("contentTrue", contentTrue)("randomCell", randomCell)("curLevel", curLevel);
    }
    void Start() override { InitLimitCells(cellTrans); }
    void Init() override {
        Puzzle::Init();
        randomCell&& cellTrans.size() > 1 ? ShuffleHomes(cellTrans) : PutHome(cellTrans);
    }
    void OnPress() override {
        if (!IsSecondPart(target)) return;
        target = boxCell;
        offset = Input::I().Pointer() - boxCell->Position();
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail(cell);
    }
    void OnRelease() override {
        if (!target) return;
        const Ref<OperateCell> under = UiHitted(result1Cell->Position(), HitIndex);
        if (under != result2Cell && !IsSecondPart(under)) return;
        Decide();
        Glide(result1Cell, anchor->Position(), 0.5f,
              {this, [this] { Solve(contentTrue ? Spot() : result2Cell, 1); }});
    }

    bool IsSecondPart(Ref<OperateCell> cell) const {
        return curLevel == kTwoPartLevel && cell && cell == result3Cell;
    }
};
TRICKLET_COMPONENT(Level_15);

}  // namespace tricklet
