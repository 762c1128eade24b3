#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap the answer among pieces that change places. As level 134, the answer stands in the question.
class Level_20 : public Puzzle {
    static constexpr int kAnswerInQuestion = 134;

    Ref<OperateCell> result;
    std::vector<Ref<Node>> cellTrans;
    int curLevel = 20;
    Ref<Node> textLanchor;

    void Bind(Fields& f) override {
        f("result", result)("cellTrans", cellTrans)("curLevel", curLevel)
            .Optional("textLanchor", textLanchor);
    }
    void Init() override {
        Puzzle::Init();
        ShuffleHomes(cellTrans);
        if (curLevel == kAnswerInQuestion) result->SetPosition(textLanchor->Position());
    }
    void OnClick(Ref<OperateCell>) override { JudgeTap(result); }
};
TRICKLET_COMPONENT(Level_20);

}  // namespace tricklet
