#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Find two pairs, one of them behind `wallCell`. A tap on either half finds a pair, and no tap is wrong.
class Level_98 : public Puzzle {
    static constexpr int kPairs = 2;

    /// Pair by pair; a piece that has been found gives way to its mark.
    std::array<Ref<OperateCell>, 2 * std::size_t{kPairs}> halves;
    std::vector<Ref<Node>> markImgs;
    Ref<OperateCell> wallCell;
    /// The pairs still to find.
    int index = 0;

    void Bind(Fields& f) override {
        f("result", halves[0])("result2", halves[1])("result3", halves[2])("result4", halves[3]);
        f("markImgs", markImgs)("wallCell", wallCell);
    }
    void Start() override { InitLimitCells({wallCell}); }
    void Init() override {
        Puzzle::Init();
        index = kPairs;
        for (int pair = 0; pair < kPairs; ++pair) ShowPair(pair, false);
        PutHome(wallCell);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        const auto half = std::ranges::find(halves, cell);
        if (half == halves.end()) return cell->PlaySharkScale();
        ShowPair(static_cast<int>(half - halves.begin()) / 2, true);
        if (--index == 0) Solve();
    }

    void ShowPair(int pair, bool found) {
        for (const int half : {2 * pair, 2 * pair + 1}) {
            Activate(halves[half], !found);
            Activate(markImgs.at(half), found);
        }
    }
};
TRICKLET_COMPONENT(Level_98);

}  // namespace tricklet
