#include <algorithm>
#include <vector>

#include "app/ui/OptionsPool.h"
#include "app/util/CurveUtils.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A ball kicked along a curve. Holding a finger down aims: the curve runs from the ball to an aim point
/// under the finger (between `ballLmax` and `ballRmax`) and bulges out on the finger's side; held a moment,
/// it shows as a dotted line. Letting go kicks the ball along it, shrinking as it flies away. A man walks to
/// and fro across the field and a road block stands on it: the ball must reach the end of its curve without
/// passing through either box, which are both judged on the screen.
class Level_286 : public ArcadePuzzle {
    Ref<Node> ballTran, ballOri, lan, ran, manL, manR, manCenter, manRect, ballLmax, ballRmax, centerAn,
        tempRect;
    /// Top left corner, right edge, bottom edge of the road block.
    std::vector<Ref<Node>> roadBlock;
    OptionsPool<Image> circlePool;
    float shootSp = 2, manMoveSp = 2, ballScaleMin = 0.5f, pressLimit = 0.2f, midOffX = 200;
    int lineCount = 10;

    bool shooting = false, showLine = false;
    /// Seconds held since the line last showed.
    float timmer = 0;
    /// The curve of the last aiming frame; empty until a finger has aimed.
    std::vector<Vec2> tempLinePos;
    std::vector<Ref<Image>> lineCircle;
    Tween tweener;

public:
    Level_286() { nearMargin = 35; }

private:
    void Bind(Fields& f) override {
        f("ballTran", ballTran)("ballOri", ballOri)("lan", lan)("ran", ran)("manL", manL)("manR", manR);
        f("manCenter", manCenter)("manRect", manRect)("ballLmax", ballLmax)("ballRmax", ballRmax);
        f("centerAn", centerAn)("roadBlock", roadBlock)("circleObj", circlePool)("tempRect", tempRect);
        f("shootSp", shootSp)("manMoveSp", manMoveSp)("ballScaleMin", ballScaleMin)("pressLimit", pressLimit);
        f("midOffX", midOffX)("lineCount", lineCount);
        f.State("shooting", shooting)("showLine", showLine)("mask", mask);
    }
    void Init() override {
        ArcadePuzzle::Init();
        shooting = showLine = false;
        timmer = 0;
        tweener.Kill();
        Animate(ballTran).Kill();
        ballTran->SetPosition(ballOri->Position());
        ballTran->SetScale(1);
        tempLinePos.clear();
        HideDots();
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (win || mask) return;
        Walk();
        if (Along(Axis::y, ballTran) < Along(Axis::y, manL)) {
            ballTran->BringToFront();
        } else {
            ballTran->SetSiblingIndex(1);
        }
        if (showLine) {
            ShowDots();
        } else {
            HideDots();
        }
        if (!shooting) {
            if (Input::I().IsPointerHeld()) Aim(Input::I().Pointer());
            return;
        }
        const Vec2 at = ballTran->Position();
        const bool byMan = at.y >= manCenter->Position().y && at.y < manL->Position().y &&
                           at.x >= manL->Position().x && at.x <= manR->Position().x;
        const bool byBlock = roadBlock.size() >= 3 && at.y >= roadBlock[2]->Position().y &&
                             at.y < roadBlock[0]->Position().y && at.x >= roadBlock[0]->Position().x &&
                             at.x <= roadBlock[1]->Position().x;
        if (byMan || byBlock) Stopped(byMan);
    }
    void OnRelease() override {
        ArcadePuzzle::OnRelease();
        // A touch that never aimed, such as one that began before the level was ready, kicks nothing.
        if (win || mask || shooting || tempLinePos.empty()) return;
        timmer = 0;
        shooting = true;
        showLine = false;
        Animate(ballTran).Kill();
        Animate(ballTran).Scale(ballScaleMin, shootSp).SetEase(Ease::InSine);
        tweener = Animate(ballTran)
                      .Path(std::exchange(tempLinePos, {}), shootSp)
                      .SetEase(Ease::Linear)
                      .OnComplete([this] { Solve(content); });
    }

    void Walk() {
        Advance(manRect, Axis::x, Time::kStep * manMoveSp);
        if (Along(Axis::x, manRect) > Along(Axis::x, ran)) {
            manMoveSp = -std::abs(manMoveSp);
        } else if (Along(Axis::x, manRect) < Along(Axis::x, lan)) {
            manMoveSp = std::abs(manMoveSp);
        }
    }
    /// The curve from the ball to the point under the finger, bulging out on the finger's side.
    void Aim(Vec2 pointer) {
        timmer += Time::kStep;
        if (timmer > pressLimit) {
            timmer = 0;
            showLine = true;
        }
        const Vec2 start = ballOri->Position();
        const Vec2 end{std::clamp(pointer.x, Along(Axis::x, ballLmax), Along(Axis::x, ballRmax)),
                       Along(Axis::y, ballLmax)};
        tempRect->SetPosition(end);
        Advance(tempRect, Axis::x, pointer.x >= Along(Axis::x, centerAn) ? midOffX : -midOffX);
        const Vec2 pull{Along(Axis::x, tempRect), Along(Axis::y, centerAn)};
        tempLinePos = CurveUtils::GetBezierCurveWithThreePoints(lineCount, start, pull, end);
    }
    /// The first box that the ball flies into ends the kick there.
    void Stopped(bool byMan) {
        mask = true;
        tweener.Kill();
        Animate(ballTran).Kill();
        FailAndRestart(content);
        // Within a hand of the man's side: he only just got to it.
        const float x = Along(Axis::x, ballTran);
        if (byMan && std::min(x - Along(Axis::x, manL), Along(Axis::x, manR) - x) <= nearMargin) {
            Cue("nearMiss");
        }
    }
    void ShowDots() {
        if (lineCircle.empty()) {
            for (std::size_t i = 0; i < tempLinePos.size(); ++i) {
                const Ref<Image> dot = circlePool.PopOne();
                dot->GetNode().SetParent(content);
                dot->SetScale(1);
                dot->SetActive(true);
                lineCircle.push_back(dot);
            }
        }
        for (std::size_t i = 0; i < lineCircle.size() && i < tempLinePos.size(); ++i) {
            lineCircle[i]->SetPosition(tempLinePos[i]);
        }
    }
    void HideDots() {
        for (const Ref<Image>& dot : lineCircle) {
            dot->SetActive(false);
            circlePool.PushOne(dot);
        }
        lineCircle.clear();
    }
};
TRICKLET_COMPONENT(Level_286);

}  // namespace tricklet
