#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Press `result` and `result2` together. Nothing is ever wrong.
class Level_25 : public Puzzle {
    Ref<OperateCell> result, result2;
    Ref<Image> img;
    /// For `img`: before and after.
    std::vector<Sprite> sprites;

    void Bind(Fields& f) override { f("result", result)("result2", result2)("img", img)("sprites", sprites); }
    void Init() override {
        Puzzle::Init();
        target = target2 = {};
        img->SetSprite(sprites.at(0));
    }
    void OnPress() override {
        const Nodes pressed{target, target2};
        if (!pressed.Contains(result) || !pressed.Contains(result2)) return;
        img->SetSprite(sprites.at(1));
        Solve();
    }
    void OnRelease() override { target = target2 = {}; }
};
TRICKLET_COMPONENT(Level_25);

}  // namespace tricklet
