#include "engine/motion/Animator.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drag the bag onto its owner, `result`, who leaves with it. `grilTran` runs after him.
class Level_73 : public Puzzle {
    Ref<OperateCell> bag, result;
    /// Where the owner takes the bag, and where the two go then.
    Ref<Node> anchor, manAnchor;
    Ref<Node> grilTran;
    Ref<Animator> grilAni;
    Ref<Image> manImg;
    /// The owner before and after.
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;
    /// Which of the pieces under the bag counts; 0 is the bag itself.
    int HitIndex = 1;

    void Bind(Fields& f) override {
        f("bag", bag)("result", result)("anchor", anchor)("manAnchor", manAnchor);
        f("grilTran", grilTran)("grilAni", grilAni)("manImg", manImg)("sprites", sprites);
        f("cellTrans", cellTrans)("HitIndex", HitIndex);
    }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        PutHome({manImg, grilTran});
        bag->SetActive(true);
        grilAni->SetBool("run", false);
        manImg->SetSprite(sprites.at(0));
    }
    void OnRelease() override {
        if (!target) return;
        if (UiHitted(bag->Position(), HitIndex) == result) {
            HandOver();
        } else if (target != result) {
            SendHome(target, 0.3f);
            Fail();
        }
    }

    void HandOver() {
        Decide();
        grilAni->SetBool("run", true);
        Glide(grilTran, manAnchor->Position(), 5, {this, [this] { grilAni->SetBool("run", false); }});
        Glide(bag, anchor->Position(), 0.3f, {this, &Level_73::Leave});
    }
    void Leave() {
        Glide(manImg, manAnchor->Position(), 2);
        bag->SetActive(false);
        manImg->SetSprite(sprites.at(1));
        Solve(result, 1);
    }
};
TRICKLET_COMPONENT(Level_73);

}  // namespace tricklet
