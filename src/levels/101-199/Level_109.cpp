#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Pinch `resultContent` smaller, down to a twentieth, to uncover `result`; tap that. Any other piece is
/// wrong, but the picture itself is never.
class Level_109 : public Puzzle {
    static constexpr float kLeast = 0.05f, kMost = 1;

    Ref<OperateCell> result, resultContent;
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override {
        f("result", result)("resultContent", resultContent)("cellTrans", cellTrans);
    }
    void Init() override {
        Puzzle::Init();
        resultContent->SetScale(1);
        resultContent->GetNode().SetLocalPosition({});
        PutHome(cellTrans);
    }
    void OnScale(float value) override {
        if (target == resultContent) Pinch(resultContent, value, kLeast, kMost);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell == result) {
            Solve(cell);
        } else if (cell && cell != resultContent) {
            Fail(cell);
        }
    }
};
TRICKLET_COMPONENT(Level_109);

}  // namespace tricklet
