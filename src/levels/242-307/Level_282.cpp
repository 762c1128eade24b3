#include "engine/Log.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A runner crosses from right to left, over and over, through a zone that it must not cross while the
/// catcher (the "foot") rests. A tap makes the catcher rise and come down on the landing point: it catches
/// the runner when the runner is in the zone at the landing. While the catcher is away the runner may cross.
class Level_282 : public ArcadePuzzle {
    enum Picture { kRunner, kCaught, kFootDown, kFootUp };

    Ref<Node> arrowRect, borderL, borderR, arrOri, winL, winR, moveRect;
    std::vector<Ref<Node>> jumpAns;
    Ref<Image> footImg, bugImg;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    float arrowSpeed = 300, jumpSpeed = 0.25f;

    bool jump = false, canMove = true;
    Tween tweener;

    void Bind(Fields& f) override {
        f("arrowRect", arrowRect)("borderL", borderL)("borderR", borderR)("arrOri", arrOri)("winL", winL);
        f("winR", winR)("moveRect", moveRect)("jumpAns", jumpAns)("footImg", footImg)("bugImg", bugImg);
        f("sprites", sprites)("arrowSpeed", arrowSpeed)("jumpSpeed", jumpSpeed);
        f.State("jump", jump)("canMove", canMove);
    }
    void Init() override {
        ArcadePuzzle::Init();
        if (jumpAns.size() < 3) {
            Log::Error("jumpAns needs the rest, top and landing points");
            mask = true;
            return;
        }
        jump = false;
        canMove = true;
        tweener.Kill();
        ShowFoot(kFootDown);
        moveRect->SetPosition(jumpAns.at(0)->Position());
        arrowRect->SetPosition({Along(Axis::x, borderR), Along(Axis::y, arrOri)});
        bugImg->SetSprite(sprites.at(kRunner));
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win || !canMove) return;
        Advance(arrowRect, Axis::x, -Time::kStep * arrowSpeed);
        if (Along(Axis::x, arrowRect) < Along(Axis::x, borderL)) {
            arrowRect->SetPosition({Along(Axis::x, borderR), Along(Axis::y, arrowRect)});
            return;
        }
        if (jump || !Between(Axis::x, arrowRect, winL, winR)) return;
        mask = true;
        canMove = false;
        Fail(content, {this, &Level_282::Init});
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || jump) return;
        jump = true;
        ShowFoot(kFootUp);
        tweener =
            Sequence()
                .Append(Animate(moveRect).Move(jumpAns[1]->Position(), jumpSpeed).SetEase(Ease::OutSine))
                .Append(Animate(moveRect).Move(jumpAns[2]->Position(), jumpSpeed).SetEase(Ease::InSine))
                .AppendCallback([this] { Land(); });
    }

    void Land() {
        ShowFoot(kFootDown);
        if (Between(Axis::x, arrowRect, winL, winR)) {
            canMove = false;
            bugImg->SetSprite(sprites.at(kCaught));
            Solve(content);
            return;
        }
        CueNearMiss(Axis::x, arrowRect, winL, winR);
        tweener = Animate(moveRect)
                      .Move(jumpAns[0]->Position(), jumpSpeed)
                      .SetEase(Ease::Linear)
                      .OnComplete([this] { jump = false; });
    }
    void ShowFoot(Picture picture) {
        footImg->SetSprite(sprites.at(picture));
        footImg->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_282);

}  // namespace tricklet
