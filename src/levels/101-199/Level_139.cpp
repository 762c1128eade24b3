#include <fmt/format.h>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A tap on `resultCell` gives `targetImg` a short spin. Moving the phone hard one way, above `speedLimit` g
/// for `timeCold` seconds, sets it spinning for good; shaking it to and fro starts the count again at each
/// turn. A push that breaks off too soon only twitches it a quarter turn, so the player sees that the phone's
/// movement is the way and that it must be one steady sweep.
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

    /// Degrees of the present twitch still to turn, and the time since the last one began: a shake held down
    /// gives a twitch now and then, never a spin.
    static constexpr float kTwitch = 90, kTwitchRest = 0.8f;
    float twitchLeft = 0, sinceTwitch = kTwitchRest;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("targetImg", targetImg)("presspeed", presspeed)("winSpeed", winSpeed);
        f("speedLimit", speedLimit)("timeCold", timeCold).Optional("logText", logText);
        f.State("curSpeed", curSpeed)("twitchLeft", twitchLeft);
    }
    void Init() override {
        Puzzle::Init();
        curSpeed = curMax = lastMax = twitchLeft = 0;
        sinceTwitch = kTwitchRest;
        timmer.Reset();
    }
    /// The spin goes on while the level is locked, and after the win.
    void Update() override {
        Puzzle::Update();
        if (curSpeed > 0) {
            targetImg->SetRotation(targetImg->Rotation() + Time::kStep * curSpeed);
            if (!win) curSpeed -= Time::kStep;
        }
        Twitch();
        if (win || mask) return;

        tempAcc = Input::I().UserAcceleration();
        float peak = Peak(tempAcc);
        curMax = peak;
        if (lastMax * peak < 0) curMax = peak = 0;  // it turned round
        const bool pushing = timmer.Elapsed() > 0;
        if (timmer.Step(std::abs(peak) > speedLimit) >= timeCold) {
            curSpeed = winSpeed;
            Solve({}, 2);
        } else if (pushing && timmer.Elapsed() == 0 && sinceTwitch >= kTwitchRest) {
            twitchLeft = kTwitch;
            sinceTwitch = 0;
            Cue("faltered");  // Mei shakes her head: so near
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

    /// A twitch starts briskly and slows to a stop.
    void Twitch() {
        sinceTwitch += Time::kStep;
        if (twitchLeft <= 0) return;
        const float turn = std::min(twitchLeft, std::max(1.5f, twitchLeft * 0.2f));
        targetImg->SetRotation(targetImg->Rotation() + turn);
        twitchLeft -= turn;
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
