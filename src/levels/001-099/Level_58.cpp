/*
 * Rocking swaps the picture and solves the level, while letting go of a piece counts as a mistake
 * and sends that piece home.
 */
#include "levels/kit/RockingPuzzle.h"

namespace tricklet {

/// Rock the phone. The things in `cellTrans` are decoys.
class Level_58 : public RockingPuzzle {
    Ref<Image> targetImg;
    /// Before, after.
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override { f("targetImg", targetImg)("sprites", sprites)("cellTrans", cellTrans); }
    void Init() override {
        RockingPuzzle::Init();
        targetImg->SetSprite(sprites[0]);
        PutHome(cellTrans);
    }
    void OnRocked() override {
        targetImg->SetSprite(sprites[1]);
        Solve({}, 1);
    }
    void OnRelease() override {
        // A touch that took hold of no piece is not a mistake.
        if (!target) return;
        Fail();
        SendHome(target, 0.5f);
    }
};
TRICKLET_COMPONENT(Level_58);

}  // namespace tricklet
