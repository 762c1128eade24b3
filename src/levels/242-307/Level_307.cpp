/*
 * Moves one obstacle at a time from `borderR` to `borderL` and compares it with the player's
 * current move, `act`, on each update while it is between `falsePosL` and `falsePosR`. `Jump` and
 * `Down` set `act` and put it back to `kStand` when the move ends, the one through a tween and the
 * other through a routine. `OnUpdate` either counts an obstacle as passed and spawns the next, or
 * fails the try and has `Init` start a new one.
 */
#include <string>

#include "app/widgets/TimmerText.h"
#include "engine/Log.h"
#include "level/pieces/OperateButton.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// Obstacles come from the right, low or high, one at a time: the up button jumps a low one, the down button
/// ducks under a high one. The right move must hold for every frame of the passage; a wrong or missing one
/// restarts the level. `winLimit` obstacles passed win.
class Level_307 : public ArcadePuzzle {
    // The first two values also serve as the obstacle's kind in `index`.
    enum Picture { kLow, kHigh, kStanding, kJumping, kDucking };
    enum Act { kDuck = -1, kStand = 0, kJump = 1 };

    Ref<OperateButton> upB, downB;
    Ref<TimmerText> timmerText;
    Ref<Node> moveRect, arrowRect, arrDownOri, arrUpOri, borderL, borderR, falsePosL, falsePosR;
    std::vector<Ref<Node>> jumpAns;
    Ref<Image> bugImg, footImg;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    float jumpSpeed = 0.3f, arrowSpeed = 400;
    int winLimit = 3;

    bool canMove = true;
    // `act` is the move under way and also the lock on the buttons: a press counts only while it
    // is `kStand`.
    int index = kLow, act = kStand, winIndex = 0;
    Tween tweener;
    RoutineHandle waitDown;

    void Bind(Fields& f) override {
        f("upB", upB)("downB", downB)("timmerText", timmerText)("moveRect", moveRect)("jumpAns", jumpAns);
        f("arrowRect", arrowRect)("arrDownOri", arrDownOri)("arrUpOri", arrUpOri)("borderL", borderL);
        f("borderR", borderR)("falsePosL", falsePosL)("falsePosR", falsePosR)("bugImg", bugImg);
        f("footImg", footImg)("sprites", sprites)("jumpSpeed", jumpSpeed)("arrowSpeed", arrowSpeed);
        f("winLimit", winLimit);
        f.State("canMove", canMove)("index", index)("act", act)("winIndex", winIndex);
    }
    void Start() override {
        upB->PressActionNone = {this, &Level_307::Jump};
        downB->PressActionNone = {this, &Level_307::Down};
    }
    void Init() override {
        ArcadePuzzle::Init();
        // The places are used by position: 0 standing, 1 top of the jump, 2 ducking.
        if (jumpAns.size() < 3) {
            Log::Error("jumpAns needs the standing, top and ducking places");
            mask = true;
            return;
        }
        // A jump or duck under way belongs to the try that is over.
        tweener.Kill();
        waitDown.Stop();
        // A failed try leaves this false, and the obstacle would stand still if it were not set
        // again.
        canMove = true;
        act = kStand;
        winIndex = 0;
        timmerText->SetValue("0");
        ShowPicture(footImg, kStanding);
        // Comes after the tween is killed, which would otherwise go on pulling the jumper away
        // from here.
        moveRect->SetPosition(jumpAns[0]->Position());
        SpawnBlock();
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win || !canMove) return;
        Advance(arrowRect, Axis::x, -Time::kStep * arrowSpeed);
        if (Along(Axis::x, arrowRect) < Along(Axis::x, borderL)) {
            timmerText->SetValue(std::to_string(++winIndex));
            // With `winLimit` at 3, the first two passes spawn another obstacle and the third
            // solves the level.
            if (winIndex < winLimit) {
                SpawnBlock();
            } else {
                Solve(content);
            }
            return;
        }
        if (!Between(Axis::x, arrowRect, falsePosL, falsePosR)) return;
        // A high obstacle asks for `kDuck`, a low one for `kJump`. The test is repeated throughout
        // the zone, so a move begun too late or ending too early fails as surely as the wrong one.
        if (act == (index == kHigh ? kDuck : kJump)) return;
        mask = true;
        canMove = false;
        Fail(content, {this, &Level_307::Init});
    }

    void SpawnBlock() {
        // Only `kHigh`, 1, makes a high obstacle; picture, height and the move asked for all
        // follow from this one draw.
        index = Random::Int(0, 2);
        ShowPicture(bugImg, index == kHigh ? kHigh : kLow);
        arrowRect->SetPosition(
            {Along(Axis::x, borderR), Along(Axis::y, index == kHigh ? arrUpOri : arrDownOri)});
    }
    // Up and down take `jumpSpeed` seconds each, 0.6 in all by default. At 400 a second an
    // obstacle covers about 240 in that time, so the zone must be narrower than that for a jump to
    // outlast it.
    void Jump() {
        if (mask || win || act != kStand) return;
        act = kJump;
        ShowPicture(footImg, kJumping);
        tweener =
            Sequence()
                .Append(Animate(moveRect).Move(jumpAns[1]->Position(), jumpSpeed).SetEase(Ease::OutSine))
                .Append(Animate(moveRect).Move(jumpAns[0]->Position(), jumpSpeed).SetEase(Ease::InSine))
                .AppendCallback([this] {
                    ShowPicture(footImg, kStanding);
                    act = kStand;
                });
    }
    void Down() {
        if (mask || win || act != kStand) return;
        act = kDuck;
        ShowPicture(footImg, kDucking);
        moveRect->SetPosition(jumpAns[2]->Position());
        waitDown = StartRoutine(WaitDown());
    }
    Routine WaitDown() {
        // As long as both halves of a jump, so that either move gives the same time to let an
        // obstacle by; keep the two in step.
        co_yield Seconds{2 * jumpSpeed};
        ShowPicture(footImg, kStanding);
        moveRect->SetPosition(jumpAns[0]->Position());
        act = kStand;
    }
    void ShowPicture(const Ref<Image>& image, Picture picture) {
        // `at` throws when `sprites` is too short for the picture, where plain indexing would read
        // past the end.
        image->SetSprite(sprites.at(picture));
        image->SetNativeSize();
    }
};
TRICKLET_COMPONENT(Level_307);

}  // namespace tricklet
