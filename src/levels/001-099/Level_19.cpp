#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Three taps fade `result` and its smoke away. Every other piece goes home with a cross.
class Level_19 : public Puzzle {
    static constexpr int kTaps = 3;
    static constexpr float kAlphaPerTapLeft = 0.3f;

    Ref<OperateCell> result;
    Ref<Image> cellImg, smokeImg;
    std::vector<Ref<Node>> cellTrans;
    int tapsLeft_ = kTaps;

    void Bind(Fields& f) override {
        f("result", result)("cellImg", cellImg)("smokeImg", smokeImg)("cellTrans", cellTrans);
    }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        tapsLeft_ = kTaps;
        ShowAt(1);
    }
    void OnClick(Ref<OperateCell>) override {
        if (target != result) return;
        ShowAt(kAlphaPerTapLeft * static_cast<float>(--tapsLeft_));
        Cue("faded");
        if (tapsLeft_ == 0) Solve(result);
    }
    void OnRelease() override {
        if (target && target != result) Reject(target, 0.1f);
    }
    void ShowAt(float alpha) {
        for (const Ref<Image>& picture : {cellImg, smokeImg}) picture->SetColor({1, 1, 1, alpha});
    }
};
TRICKLET_COMPONENT(Level_19);

}  // namespace tricklet
