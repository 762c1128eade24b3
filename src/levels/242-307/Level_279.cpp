/*
 * Runs a timing game in two phases switched by `canMove`: while it is true the gauge value moves,
 * and while it is false each unmasked update changes the flower's height by `flowerSpeed`. A tap
 * ends the first phase and settles the result in `canWin`, which `Opened` acts on at full height.
 * After a miss the callback given to `Fail` turns the growth round, and `Shrunk` hands control
 * back to the gauge. The insect moves on its own through `tweener`, so code that redirects it
 * kills the running tween first.
 */
#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/ui/Slider.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A gauge swings between 0 and 1; a tap stops it and the flower grows to its full height and opens. It
/// solves the level when the gauge stood in the window at the tap; otherwise the insect comes for the open
/// flower, the cross shows, the flower shrinks back and the game starts again on a side drawn at random.
class Level_279 : public ArcadePuzzle {
    enum Picture { kClosed, kOpen };

    Ref<Slider> slider;
    float sliderSpeed = 0.8f, sliderWinL = 0.4f, sliderWinR = 0.6f;
    Ref<Node> flowerRoot, flowerImgRect, bugTran, winImg;
    Ref<Image> flowerImg;
    // The sign of `flowerSpeed` is the direction, growing above zero and shrinking below. At 600 a
    // second the way from 100 to 500 takes about 0.67 seconds.
    float flowerSpeed = 600, flowerMinH = 100, flowerMaxH = 500;
    std::vector<Ref<Node>> bugPath1, bugPath2, hightTrans;
    float bugIdleSpeed = 2, bugRunSpeed = 1;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;

    // `canWin` is set by a tap inside the window, and `pause` marks that the current opening has
    // already been failed.
    bool canMove = true, canWin = false, pause = false;
    std::vector<Vec2> bugPathArray1, bugPathArray2;
    int curSide = 1;
    float tempValue = 0;
    Tween tweener;

    void Bind(Fields& f) override {
        f("slider", slider)("sliderSpeed", sliderSpeed)("sliderWinL", sliderWinL)("sliderWinR", sliderWinR);
        f("flowerRoot", flowerRoot)("flowerImg", flowerImg)("flowerImgRect", flowerImgRect);
        f("flowerSpeed", flowerSpeed)("flowerMinH", flowerMinH)("flowerMaxH", flowerMaxH)("bugTran", bugTran);
        f("bugPath1", bugPath1)("bugPath2", bugPath2)("hightTrans", hightTrans)("bugIdleSpeed", bugIdleSpeed);
        f("bugRunSpeed", bugRunSpeed)("winImg", winImg)("sprites", sprites);
        f.State("canMove", canMove)("canWin", canWin)("value", tempValue)("side", curSide)("sliderSpeed",
                                                                                           sliderSpeed);
    }
    void Init() override {
        ArcadePuzzle::Init();
        canMove = true;
        canWin = pause = false;
        // The points are read once and kept, so a later start reuses the same positions.
        if (bugPathArray1.empty()) {
            for (const Ref<Node>& point : bugPath1) bugPathArray1.push_back(point->Position());
            for (const Ref<Node>& point : bugPath2) bugPathArray2.push_back(point->Position());
        }
        if (bugPathArray1.empty() || bugPathArray2.empty() || hightTrans.size() < 2) {
            Log::Error("the insect needs a path on each side and a place to run to on each");
            // With `mask` set, `OnUpdate` and `OnClick` return early, so nothing goes on to use a
            // missing path or run point.
            mask = true;
            return;
        }
        Activate(bugTran);
        tweener.Kill();
        bugTran->SetPosition(bugPathArray1.front());
        Idle(1);
        flowerImgRect->SetHeight(flowerMinH);
        tempValue = Random::Float(0, 1);
        slider->SetValue(tempValue);
        curSide = 1;
        flowerRoot->SetScale({1, 1});
        Deactivate(winImg);
        flowerImg->SetSprite(sprites.at(kClosed));
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win) return;
        if (canMove) {
            SwingValue(tempValue, sliderSpeed);
            slider->SetValue(tempValue);
            return;
        }
        float height = flowerImgRect->Size().y + flowerSpeed * Time::kStep;
        if (height >= flowerMaxH) {
            height = flowerMaxH;
            Opened();
        } else if (height <= flowerMinH) {
            height = flowerMinH;
            Shrunk();
        }
        flowerImgRect->SetHeight(height);
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !canMove) return;
        canMove = false;
        const float value = slider->Value();
        if (value >= sliderWinL && value <= sliderWinR) {
            canWin = true;
            pause = false;
            return;
        }
        // Only a value outside the window gets here, so the nearer edge gives the size of the
        // miss. With a window of 0.4 to 0.6, a stop at 0.65 is 0.05 away and cues, while 0.7 is
        // 0.1 away and does not.
        if (std::min(std::abs(value - sliderWinL), std::abs(value - sliderWinR)) <= kNearMiss)
            Cue("nearMiss");
        tweener.Kill();
        tweener = Animate(bugTran).Move(hightTrans[curSide == 1 ? 0 : 1]->Position(), bugRunSpeed);
    }

    /// Of the gauge's whole length.
    static constexpr float kNearMiss = 0.06f;

    void Opened() {
        if (canWin) {
            flowerImg->SetSprite(sprites.at(kOpen));
            Activate(winImg);
            Deactivate(bugTran);
            Solve(content);
        } else if (!pause) {
            flowerImg->SetSprite(sprites.at(kOpen));
            // `flowerSpeed` stays positive until the callback runs, so an update in between
            // reaches full height again; the flag keeps it from failing twice.
            pause = true;
            Fail(content, {this, [this] {
                               flowerImg->SetSprite(sprites.at(kClosed));
                               flowerSpeed = -std::abs(flowerSpeed);
                               tweener.Kill();
                               BackToLoop(curSide);
                           }});
        }
    }
    void Shrunk() {
        pause = false;
        flowerSpeed = std::abs(flowerSpeed);
        canMove = true;
        const int side = Random::Int(0, 2) == 0 ? -1 : 1;
        flowerRoot->SetScale({static_cast<float>(side), 1});
        // After a miss the insect is already heading back to the path of `curSide`, so only a
        // change of side needs a new course. `curSide` must keep the old side until this
        // comparison is done.
        if (side != curSide) {
            tweener.Kill();
            BackToLoop(side);
        }
        curSide = side;
    }
    const std::vector<Vec2>& PathOf(int side) const { return side == 1 ? bugPathArray1 : bugPathArray2; }
    void Idle(int side) {
        tweener = Animate(bugTran)
                      .Path(PathOf(side), bugIdleSpeed, PathShape::CatmullRom)
                      .SetEase(Ease::Linear)
                      .LoopForever();
    }
    // The insect first flies to the start of the path, because the loop begins there. `side` is
    // captured by value, so a later change of `curSide` does not alter which path follows.
    void BackToLoop(int side) {
        tweener = Animate(bugTran)
                      .Move(PathOf(side).front(), bugRunSpeed)
                      .SetEase(Ease::Linear)
                      .OnComplete([this, side] { Idle(side); });
    }
};
TRICKLET_COMPONENT(Level_279);

}  // namespace tricklet
