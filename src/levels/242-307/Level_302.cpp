#include "engine/Log.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// Things of several kinds come from the right, one at a time, under a jumper. Each must be jumped over: one
/// that meets the jumper standing restarts the level. The one kind to land on must be landed on in the zone;
/// landing there on any other kind restarts the level too.
class Level_302 : public ArcadePuzzle {
    static constexpr int kStand = 0, kRaised = 1, kFirstKind = 2, kToStomp = 4, kStomped = 5;

    Ref<Node> moveRect, arrowRect, arrOri, borderL, borderR, winL, winR, falsePosL, falsePosR;
    std::vector<Ref<Node>> jumpAns;
    Ref<Image> bugImg, footImg;
    std::vector<Sprite> sprites;
    float jumpSpeed = 0.3f, arrowSpeed = 300;

    bool jump = false, canMove = true;
    int index = kFirstKind;
    Tween tweener;

    void Bind(Fields& f) override {
        f("moveRect", moveRect)("jumpAns", jumpAns)("arrowRect", arrowRect)("arrOri", arrOri)("borderL",
                                                                                              borderL);
        f("borderR", borderR)("winL", winL)("winR", winR)("falsePosL", falsePosL)("falsePosR", falsePosR);
        f("bugImg", bugImg)("footImg", footImg)("sprites", sprites)("jumpSpeed", jumpSpeed);
        f("arrowSpeed", arrowSpeed);
        f.State("jump", jump)("canMove", canMove)("index", index);
    }
    void Init() override {
        ArcadePuzzle::Init();
        if (jumpAns.size() < 3 || sprites.size() <= kStomped) {
            Log::Error("the jumper needs three places and at least six pictures");
            mask = true;
            return;
        }
        jump = false;
        canMove = true;
        tweener.Kill();
        ShowPicture(footImg, kStand);
        moveRect->SetPosition(jumpAns[0]->Position());
        arrowRect->SetPosition({Along(Axis::x, borderR), Along(Axis::y, arrOri)});
        index = kFirstKind;
        ShowPicture(bugImg, index);
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win || !canMove) return;
        Advance(arrowRect, Axis::x, -Time::kStep * arrowSpeed);
        if (Along(Axis::x, arrowRect) < Along(Axis::x, borderL)) {
            arrowRect->SetPosition({Along(Axis::x, borderR), Along(Axis::y, arrowRect)});
            index = Random::Int(kFirstKind, static_cast<int>(sprites.size()) - 1);
            ShowPicture(bugImg, index);
            return;
        }
        if (jump || !Between(Axis::x, arrowRect, falsePosL, falsePosR)) return;
        mask = true;
        canMove = false;
        Fail(content, {this, &Level_302::Init});
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || jump) return;
        jump = true;
        ShowPicture(footImg, kRaised);
        tweener =
            Sequence()
                .Append(Animate(moveRect).Move(jumpAns[1]->Position(), jumpSpeed).SetEase(Ease::OutSine))
                .Append(Animate(moveRect).Move(jumpAns[2]->Position(), jumpSpeed).SetEase(Ease::InSine))
                .AppendCallback([this] { Land(); });
    }

    void Land() {
        ShowPicture(footImg, kStand);
        if (!Between(Axis::x, arrowRect, winL, winR)) {
            if (index == kToStomp) CueNearMiss(Axis::x, arrowRect, winL, winR);
            tweener = StepBack().AppendCallback([this] {
                jump = false;
                canMove = true;
            });
            return;
        }
        canMove = false;
        if (index == kToStomp) {
            ShowPicture(bugImg, kStomped);
            Solve(content);
            return;
        }
        tweener = StepBack().AppendCallback([this] {
            mask = true;
            Fail(content, {this, &Level_302::Init});
        });
    }
    Tween StepBack() {
        return Sequence().Append(
            Animate(moveRect).Move(jumpAns[0]->Position(), jumpSpeed).SetEase(Ease::Linear));
    }
    void ShowPicture(const Ref<Image>& image, int picture) {
        image->SetSprite(sprites.at(picture));
        image->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_302);

}  // namespace tricklet
