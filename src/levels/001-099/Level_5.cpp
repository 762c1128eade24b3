#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap the answer among pieces that change places. A loose head starts on `anchor` and hides it.
class Level_5 : public Puzzle {
    Ref<OperateCell> result;
    Ref<Node> zhuTou, anchor;
    std::vector<Ref<Node>> cells;

    void Bind(Fields& f) override { f("result", result)("zhuTou", zhuTou)("anchor", anchor)("cells", cells); }
    void Start() override {
        InitLimitCells(cells);
        InitLimitCells({zhuTou});
    }
    void Init() override {
        Puzzle::Init();
        ShuffleHomes(cells);
        zhuTou->SetPosition(anchor->Position());
    }
    void OnClick(Ref<OperateCell>) override { JudgeTap(result); }
};
TRICKLET_COMPONENT(Level_5);

}  // namespace tricklet
