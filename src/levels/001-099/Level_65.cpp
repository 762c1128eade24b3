#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Shake the phone until `dramObj` has been mixed into `img`. Every tap is wrong.
class Level_65 : public Puzzle {
    Ref<Image> img;
    /// Before and after.
    std::vector<Sprite> sprites;
    Ref<Node> dramObj;
    void Bind(Fields& f) override { f("img", img)("sprites", sprites)("dramObj", dramObj); }
    void Init() override {
        Puzzle::Init();
        CountShakes();
        img->SetSprite(sprites.at(0));
        dramObj->SetActive(true);
    }
    void SharkDevice() override {
        Cue("shaken");
        if (!ShakenEnough()) return;
        dramObj->SetActive(false);
        img->SetSprite(sprites.at(1));
        Solve({}, 1);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail();
    }
};
TRICKLET_COMPONENT(Level_65);

}  // namespace tricklet
