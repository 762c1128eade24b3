#include "levels/kit/RockingPuzzle.h"

namespace tricklet {

/// Rock the phone until the child sleeps, then drop `resultCell` with its head on the child.
class Level_90 : public RockingPuzzle {
    enum Picture { Awake, Asleep, Upset };

    Ref<OperateCell> resultCell, childCell;
    Ref<Node> resultHead;
    Ref<Image> targetImg;
    /// One for each `Picture`.
    std::vector<Sprite> sprites;
    /// What `resultCell` takes away, and where it goes to do that.
    Ref<Node> hairImg, hiarAnchor;
    std::vector<Ref<Node>> cellTrans;
    bool sleep = false;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("resultHead", resultHead)("childCell", childCell)("cellTrans", cellTrans);
        f("targetImg", targetImg)("sprites", sprites)("hairImg", hairImg)("hiarAnchor", hiarAnchor);
    }
    void Init() override {
        RockingPuzzle::Init();
        sleep = false;
        targetImg->SetSprite(sprites[Awake]);
        PutHome(cellTrans);
        Animate(hairImg).Kill();
        hairImg->SetOpacity(1);
        Deactivate(hairImg);
    }
    void OnRocked() override {
        sleep = true;
        targetImg->SetSprite(sprites[Asleep]);
        Activate(hairImg);
        Cue("asleep");
    }
    void OnRelease() override {
        if (!target || target == childCell) return;
        if (!sleep) targetImg->SetSprite(sprites[Upset]);
        if (!sleep || target != resultCell) {
            Fail();
            SendHome(target, 0.5f);
        } else if (UiHitted(resultHead->Position(), 1) == childCell) {
            Decide();
            Glide(resultCell, hiarAnchor->Position(), 0.5f, {this, &Level_90::Groom});
        }
    }
    void Groom() {
        Cue("grooming");
        Animate(hairImg).FadeAll(0, 1).OnComplete([this] { Solve({}, 1); });
    }
};
TRICKLET_COMPONENT(Level_90);

}  // namespace tricklet
