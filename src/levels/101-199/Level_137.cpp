#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rub `result` firmly, in strides of more than `veLimit` pixels, to open the door. Any other piece that is
/// tapped or dragged is wrong, and goes back to its place in `cellTrans`, after which it is named.
class Level_137 : public Puzzle {
    enum Picture { kManBefore, kManAfter, kDoorClosed, kDoorOpen };
    static constexpr float kReturnSeconds = 0.3f, kWinDelay = 1.5f;

    Ref<OperateCell> result;
    Ref<Image> manImg, doorImg;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    Ref<Node> mumObj;
    std::vector<Ref<Node>> cellTrans;
    float veLimit = 20;

    void Bind(Fields& f) override {
        f("result", result)("manImg", manImg)("doorImg", doorImg)("sprites", sprites)("mumObj", mumObj);
        f("cellTrans", cellTrans)("veLimit", veLimit);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        manImg->SetSprite(sprites.at(kManBefore));
        Deactivate(mumObj);
        doorImg->SetSprite(sprites.at(kDoorClosed));
        swipe.vectorLimit = veLimit;
    }
    void OnErasure() override {
        if (target != result) return;
        doorImg->SetSprite(sprites.at(kDoorOpen));
        manImg->SetSprite(sprites.at(kManAfter));
        Activate(mumObj);
        Solve(content, kWinDelay);
    }
    void OnRelease() override {
        if (!target || target == result) return;
        Fail(content);
        SendHome(target, kReturnSeconds);
    }
};
TRICKLET_COMPONENT(Level_137);

}  // namespace tricklet
