#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A runner crosses from right to left, over and over, through a zone that it must not cross while the
/// catcher (the "foot") rests. A tap makes the catcher rise and come down on the landing point: it catches
/// the runner when the runner is in the zone at the landing. While the catcher is away the runner may cross.
class Level_282 : public JumpPuzzle {
    /// The order of `sprites`.
    enum Picture { kRunner, kCaught, kFootDown, kFootUp };

    Ref<Node> winL, winR;
    Ref<Image> footImg, bugImg;

    void Bind(Fields& f) override {
        BindJump(f);
        f("winL", winL)("winR", winR)("footImg", footImg)("bugImg", bugImg);
    }
    void Init() override {
        JumpPuzzle::Init();
        if (!Ready()) return;
        ShowPicture(footImg, kFootDown);
        bugImg->SetSprite(sprites.at(kRunner));
    }
    void OnUpdate() override {
        JumpPuzzle::OnUpdate();
        if (mask || win || !canMove || Run()) return;
        if (!jump && Between(Axis::x, arrowRect, winL, winR)) Trip();
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || jump) return;
        ShowPicture(footImg, kFootUp);
        Jump();
    }

    void Land() override {
        ShowPicture(footImg, kFootDown);
        if (Between(Axis::x, arrowRect, winL, winR)) {
            canMove = false;
            bugImg->SetSprite(sprites.at(kCaught));
            Solve(content);
            return;
        }
        CueNearMiss(Axis::x, arrowRect, winL, winR);
        tweener = StepBack().OnComplete([this] { jump = false; });
    }
};
TRICKLET_COMPONENT(Level_282);

}  // namespace tricklet
