#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Shake the phone until `result` takes the place of `otherCell`, then tap it. Cues "shaken" and "revealed".
class Level_49 : public Puzzle {
    Ref<OperateCell> result, otherCell;
    Ref<Image> targetImg;
    /// Before and after the shaking.
    std::vector<Sprite> sprites;
    void Bind(Fields& f) override {
        f("result", result)("otherCell", otherCell)("targetImg", targetImg)("sprites", sprites);
    }
    void Init() override {
        Puzzle::Init();
        CountShakes();
        SetRevealed(false);
    }
    void SharkDevice() override {
        Cue("shaken");
        if (!ShakenEnough()) return;
        SetRevealed(true);
        if (shakesLeft == 0) Cue("revealed");
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) cell == result ? Solve(result, 1) : Fail();
    }

    void SetRevealed(bool revealed) {
        targetImg->SetSprite(sprites.at(revealed ? 1 : 0));
        result->SetActive(revealed);
        otherCell->SetActive(!revealed);
    }
};
TRICKLET_COMPONENT(Level_49);

}  // namespace tricklet
