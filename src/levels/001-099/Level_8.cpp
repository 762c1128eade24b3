#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The answer hides behind one of the apples. Move them, and tap it.
class Level_8 : public Puzzle {
    Ref<OperateCell> result;
    std::vector<Ref<Node>> apples;

    void Bind(Fields& f) override { f("result", result)("apples", apples); }
    void Start() override { InitLimitCells(apples); }
    void Init() override {
        Puzzle::Init();
        PutHome(apples);
        result->SetPosition(Random::Pick(apples)->Position());
    }
    void OnClick(Ref<OperateCell>) override { JudgeTap(result); }
};
TRICKLET_COMPONENT(Level_8);

}  // namespace tricklet
