#include <fmt/format.h>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A tap on `resultCell` gives `targetImg` a short spin. Moving the phone hard one way, above `speedLimit` g
/// for `timeCold` seconds, sets it spinning for good; shaking it to and fro starts the count again at each
/// turn.
class Level_139 : public Puzzle {
    Ref<OperateCell> resultCell;
    Ref<Node> targetImg;
    /// Degrees a second: after a tap, and after the win.
    float presspeed = 50, winSpeed = 200;
    /// A hand reaches a few g in a brisk swing; the template says how much is asked.
    float speedLimit = 10, timeCold = 0.4f;
    Ref<Text> logText;

    float curSpeed = 0;
    HoldTimer timmer;
    Vec3 tempAcc;
    float curMax = 0, lastMax = 0;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("targetImg", targetImg)("presspeed", presspeed)("winSpeed", winSpeed);
        f("speedLimit", speedLimit)("timeCold", timeCold).Optional("logText", logText);
        f.State("curSpeed", curSpeed);
    }
    void Init() override {
        Puzzle::Init();
        curSpeed = curMax = lastMax = 0;
        timmer.Reset();
    }
    /// The spin goes on while the level is locked, and after the win.
    void Update() override {
        Puzzle::Update();
        if (curSpeed > 0) {
            targetImg->SetRotation(targetImg->Rotation() + Time::kStep * curSpeed);
            if (!win) curSpeed -= Time::kStep;
        }
        if (win || mask) return;

        tempAcc = Input::I().UserAcceleration();
        float peak = Peak(tempAcc);
        curMax = peak;
        if (lastMax * peak < 0) curMax = peak = 0;  // it turned round
        if (timmer.Step(std::abs(peak) > speedLimit) >= timeCold) {
            curSpeed = winSpeed;
            Solve({}, 2);
        }
        lastMax = curMax;
        if (logText) logText->SetText(fmt::format("{:.2f}", curMax));
        curMax = 0;
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        if (cell == resultCell) {
            curSpeed = presspeed;
            Cue("puffed");  // Mei blows, and it hardly stirs
        } else {
            Fail(cell);
        }
    }

    /// The component of the largest size, with its sign; x before y before z when they are as large.
    static float Peak(Vec3 a) {
        float peak = a.x;
        if (std::abs(a.y) > std::abs(peak)) peak = a.y;
        if (std::abs(a.z) > std::abs(peak)) peak = a.z;
        return peak;
    }
};
TRICKLET_COMPONENT(Level_139);

}  // namespace tricklet
