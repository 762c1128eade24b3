#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Shake the phone. Nothing that can be tapped helps.
class Level_82 : public Puzzle {
    std::array<Ref<Image>, 3> images;
    /// Before and after, for each image in turn.
    std::vector<Sprite> sprites;
    void Bind(Fields& f) override {
        f("img1", images[0])("img2", images[1])("img3", images[2])("sprites", sprites);
    }
    void Init() override {
        Puzzle::Init();
        CountShakes();
        ShowPictures(false);
    }
    void SharkDevice() override {
        if (!ShakenEnough()) return;
        ShowPictures(true);
        Solve({}, 1);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail(cell);
    }

    void ShowPictures(bool after) {
        for (std::size_t i = 0; i < images.size(); ++i) images[i]->SetSprite(sprites.at(2 * i + after));
    }
};
TRICKLET_COMPONENT(Level_82);

}  // namespace tricklet
