#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap the answer. The pieces change places, and their numbers are only there to mislead.
class Level_1 : public Puzzle {
    Ref<OperateCell> result;
    std::vector<Ref<Node>> cellTrans;
    std::vector<Ref<Text>> doubleTs, threeTs;

    void Bind(Fields& f) override {
        f("result", result)("cellTrans", cellTrans)("doubleTs", doubleTs)("threeTs", threeTs);
    }
    void Init() override {
        Puzzle::Init();
        ShuffleHomes(cellTrans);
        for (const auto& label : doubleTs) label->SetText(std::to_string(Random::Int(1, 100)));
        for (const auto& label : threeTs) label->SetText(std::to_string(Random::Int(101, 9999)));
    }
    void OnClick(Ref<OperateCell>) override { JudgeTap(result); }
};
TRICKLET_COMPONENT(Level_1);

}  // namespace tricklet
