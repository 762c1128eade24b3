#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rub `result` until `cellImg` has faded away. Cues "rubbed" with each stroke that counts.
class Level_52_Drag_single : public Puzzle {
    /// The `thisLevel` in which all the strokes have to come without lifting the finger.
    static constexpr int kInOneGo = 86;

    Ref<OperateCell> result;
    /// Optional.
    Ref<Image> cellImg;
    int limitNum = 5, thisLevel = -1;
    /// Only fast strokes count.
    bool ErasureWithSp = true;
    /// Strokes to go.
    int index = 0;

    void Bind(Fields& f) override {
        f("result", result)("cellImg", cellImg)("limitNum", limitNum)("thisLevel", thisLevel);
        f("ErasureWithSp", ErasureWithSp);
        f.State("index", index);
    }
    void Init() override {
        Puzzle::Init();
        index = limitNum;
        ShowWhatIsLeft();
    }
    void OnErasure() override {
        if (!ErasureWithSp) CountStroke();
    }
    void OnErasureWithSpLimit() override {
        if (ErasureWithSp) CountStroke();
    }
    void OnRelease() override {
        if (thisLevel == kInOneGo) index = limitNum;
    }

    void CountStroke() {
        if (target != result) return;
        --index;
        ShowWhatIsLeft();
        Cue("rubbed");
        if (index <= 0) Solve();
    }
    void ShowWhatIsLeft() {
        if (cellImg) cellImg->SetAlpha(static_cast<float>(index) / static_cast<float>(limitNum));
    }
};
TRICKLET_COMPONENT(Level_52_Drag_single);

}  // namespace tricklet
