#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Pick three numbers that add up to 12, then press OK. Nothing says that they must differ.
class Level_7 : public Puzzle {
    static constexpr int kSum = 12;

    Ref<OperateCell> OKBtn;
    /// One marker for each pick, which lands on the piece as it lies to `refer` in the template.
    std::array<Ref<Node>, 3> guides;
    Ref<Node> refer;
    /// Each is named after its number.
    std::vector<Ref<Node>> cellTrans;
    std::vector<Ref<Image>> btnImgs;
    int index = 0, result = 0;

    void Bind(Fields& f) override {
        f("OKBtn", OKBtn)("guide_1", guides[0])("guide_2", guides[1])("guide_3", guides[2])("refer", refer);
        f("cellTrans", cellTrans)("btnImgs", btnImgs);
    }
    void Init() override {
        Puzzle::Init();
        for (const auto& guide : guides) {
            PutHome(guide);
            guide->SetActive(false);
        }
        index = result = 0;
        ShuffleHomes(cellTrans);
        DressButtons(btnImgs);
    }
    void OnClick(Ref<OperateCell> cell) override {
        const bool allPicked = index == std::ssize(guides);
        if (cell == OKBtn) {
            allPicked&& result == kSum ? Solve() : FailAndRestart();
        } else if (cell && !allPicked) {
            const Ref<Node> guide = guides[index++];
            guide->SetPosition(cell->Position() + HomeOf(guide) - refer->Position());
            guide->SetActive(true);
            Cue("pick" + std::to_string(index));
            result += ParseNumber(cell->Name()).value_or(0);
        }
    }
};
TRICKLET_COMPONENT(Level_7);

}  // namespace tricklet
