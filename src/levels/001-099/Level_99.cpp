#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Shake the phone; only then does a tap open `result`.
class Level_99 : public Puzzle {
    Ref<OperateCell> result;
    Ref<Node> openObj;
    Ref<Image> targetImg;
    /// Before and after the shaking.
    std::vector<Sprite> sprites;
    void Bind(Fields& f) override {
        f("result", result)("openObj", openObj)("targetImg", targetImg)("sprites", sprites);
    }
    void Init() override {
        Puzzle::Init();
        CountShakes();
        targetImg->SetSprite(sprites.at(0));
        Deactivate(openObj);
    }
    void SharkDevice() override {
        Cue("rattled");
        if (!ShakenEnough()) return;
        targetImg->SetSprite(sprites.at(1));
        if (shakesLeft == 0) Cue("shaken");
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell != result || shakesLeft > 0) return;
        Activate(openObj);
        Solve({}, 1);
    }
};
TRICKLET_COMPONENT(Level_99);

}  // namespace tricklet
