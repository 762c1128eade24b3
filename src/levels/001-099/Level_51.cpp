#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rub `canTop` to open `canCell`, hand that to `catCell`, and tap what comes of it.
/// Cues "opened", "given" and "made".
class Level_51 : public Puzzle {
    static constexpr float kActionSeconds = 2, kReturnSeconds = 0.3f;
    enum Picture { kClosed, kOpen, kResting, kBusy };

    Ref<OperateCell> canTop, canCell, catCell, resultCell;
    Ref<Image> step1Img, catImg;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    /// What is made, and where it appears.
    Ref<Node> shitTran, targetAnchor;
    bool canOpen = false, canWin = false;
    RoutineHandle action_;

    void Bind(Fields& f) override {
        f("canTop", canTop)("canCell", canCell)("catCell", catCell)("resultCell", resultCell);
        f("step1Img", step1Img)("catImg", catImg)("sprites", sprites);
        f("shitTran", shitTran)("targetAnchor", targetAnchor);
    }
    void Init() override {
        Puzzle::Init();
        action_.Stop();
        canOpen = canWin = false;
        PutHome(canCell);
        Activate(canCell);
        Deactivate(shitTran);
        step1Img->SetSprite(sprites.at(kClosed));
        catImg->SetSprite(sprites.at(kResting));
    }
    void OnErasure() override {
        if (canOpen || target != canTop) return;
        canOpen = true;
        step1Img->SetSprite(sprites.at(kOpen));
        Cue("opened");
    }
    void OnRelease() override {
        if (canWin) return;
        // The cat is drawn over the can, and so is the first piece at its place once it is there.
        if (!canOpen || UiHitted(canCell->Position(), 0) != catCell) return SendHome(canCell, kReturnSeconds);
        canWin = true;
        Deactivate(canCell);
        action_ = StartRoutine(CatAction());
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell == resultCell) Solve(cell);
    }

    Routine CatAction() {
        catImg->SetSprite(sprites.at(kBusy));
        Cue("given");
        co_yield Seconds(kActionSeconds);
        catImg->SetSprite(sprites.at(kResting));
        shitTran->SetPosition(targetAnchor->Position());
        Activate(shitTran);
        Cue("made");
    }
};
TRICKLET_COMPONENT(Level_51);

}  // namespace tricklet
