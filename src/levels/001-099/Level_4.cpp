#include "levels/kit/ChoicePuzzle.h"

namespace tricklet {

/// Tap the answer. In the form numbered 75 a frame appears round it, with a moment to admire it.
class Level_4 : public ChoicePuzzle {
    int curLevel = 4;
    Ref<Node> frameObj;

    bool IsFramed() const { return curLevel == 75; }

    void Bind(Fields& f) override {
        ChoicePuzzle::Bind(f);
        f("curLevel", curLevel).Optional("frameObj", frameObj);
    }
    void Init() override {
        ChoicePuzzle::Init();
        if (!IsFramed()) return;
        frameObj->SetActive(false);
        frameObj->Stretch();
    }
    void OnClick(Ref<OperateCell>) override {
        JudgeTap(result, IsFramed() ? 1 : 0);
        if (win && IsFramed()) frameObj->SetActive(true);
    }
};
TRICKLET_COMPONENT(Level_4);

}  // namespace tricklet
