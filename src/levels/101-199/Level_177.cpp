#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap two of `cellTrans` whose numbers, their names, add up to 0; one cell may be tapped twice. The cells
/// change places at every start. `guide_1` and `guide_2` mark the taps, as they stand to `refer` in the
/// template.
class Level_177 : public Puzzle {
    /// What a cell counts whose name is no number.
    static constexpr int kNotANumber = 100;

    Ref<Node> guide_1, guide_2, refer;
    std::vector<Ref<Node>> cellTrans;
    std::optional<Vec2> off_1, off_2;
    /// Taps so far, and the sum of their numbers.
    int index = 0, result = 0;

    void Bind(Fields& f) override {
        f("guide_1", guide_1)("guide_2", guide_2)("refer", refer)("cellTrans", cellTrans);
        f.State("index", index).State("result", result);
    }
    void Init() override {
        Puzzle::Init();
        if (!off_1) {
            off_1 = guide_1->Position() - refer->Position();
            off_2 = guide_2->Position() - refer->Position();
        }
        Deactivate({guide_1, guide_2});
        index = result = 0;
        ShuffleHomes(cellTrans);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell || mask) return;
        const Ref<Node> mark = index == 0 ? guide_1 : guide_2;
        mark->SetPosition(cell->Position() + (index == 0 ? *off_1 : *off_2));
        Activate(mark);
        result += ParseNumber(cell->Name()).value_or(kNotANumber);
        if (index++ == 0) return;
        mask = true;
        result == 0 ? Solve() : FailAndRestart();
    }
};
TRICKLET_COMPONENT(Level_177);

}  // namespace tricklet
