#include <cmath>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A child sleeps until the hour hand `roH` comes within 30 degrees of its zero. Turning the minute hand
/// `roS` by dragging on `resultS` turns the hour hand the same way, twelve times slower; it is not wrapped,
/// so its start angle decides which way to turn. Then drop the milk on `resultHead`. Cues "awake".
class Level_138 : public Puzzle {
    enum Picture { kAsleep, kAwake };
    enum Place { kMilk, kStar, kBall, kClock };
    static constexpr float kWakeDegrees = 30, kHourSteps = 12;
    static constexpr float kReturnSeconds = 0.3f, kServeSeconds = 0.5f, kWinDelay = 1;

    Ref<OperateCell> resultS, milkCell, childCell;
    Ref<Node> roS, roH, resultHead, hiarAnchor;
    Ref<Image> targetImg, hairImg;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    /// In the order of `Place`, and named so.
    std::vector<Ref<Node>> cellTrans;

    bool awake = false;
    std::optional<float> oriHE;
    float tempHE = 0, lastS = 0;
    /// Between the minute hand and the finger's bearing, from the first drag on, also across restarts.
    float offRotate = 0;

    void Bind(Fields& f) override {
        f("resultS", resultS)("roS", roS)("roH", roH)("milkCell", milkCell)("childCell", childCell);
        f("resultHead", resultHead)("hiarAnchor", hiarAnchor)("targetImg", targetImg)("sprites", sprites);
        f("hairImg", hairImg)("cellTrans", cellTrans);
        f.State("awake", awake)("hour", tempHE);
    }
    void Init() override {
        targetImg->SetSprite(sprites.at(kAsleep));
        targetImg->SetNativeSize();
        Puzzle::Init();
        awake = false;
        PutHome(cellTrans);
        Activate(hairImg);
        if (!oriHE) oriHE = roH->Rotation();
        roS->SetRotation(0);
        roH->SetRotation(*oriHE);
        lastS = 0;
        tempHE = *oriHE;
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        if (target != resultS) return;
        const Vec2 rDir = Input::I().Pointer() - roS->Position();
        const Vec2 from = roS->Position();
        const float turn = rDir.Angle() - from.Angle();
        if (offRotate == 0) offRotate = roS->Rotation() - turn;
        roS->SetRotation(WrapDegrees(turn + offRotate));
        // From 0 to 180 anticlockwise, and from 0 to -180 clockwise.
        float curRo = roS->Rotation();
        if (curRo > 180) curRo -= 360;
        if (lastS == 0) lastS = curRo;
        if (const float step = curRo - lastS; std::abs(step) < 180) {
            tempHE += step / kHourSteps;
        } else {
            // The hand went past six o'clock between two steps.
            tempHE -= std::abs(std::abs(curRo) - std::abs(lastS)) / kHourSteps;
        }
        lastS = curRo;
        roH->SetRotation(tempHE);
        WakeIfTime();
    }
    void OnRelease() override {
        WakeIfTime();
        if (!target || target == childCell) return;
        if (target == milkCell && awake && UiHitted(resultHead->Position(), 1) == childCell) {
            Decide();
            Glide(milkCell, hiarAnchor->Position(), kServeSeconds,
                  {this, [this] { Solve(content, kWinDelay); }});
        } else if (target->CanMove) {
            Fail(content);
            Glide(target, PlaceOf(target->Name()), kReturnSeconds);
        }
    }

    void WakeIfTime() {
        if (awake || std::abs(tempHE) > kWakeDegrees) return;
        awake = true;
        targetImg->SetSprite(sprites.at(kAwake));
        targetImg->SetNativeSize();
        Deactivate(hairImg);
        Cue("awake");
    }
    /// `GetPosWithName`: a stranger goes to the corner of the screen.
    Vec2 PlaceOf(std::string_view name) {
        static constexpr std::array<std::string_view, 4> kNames{"resultMulk", "star", "ball", "clock"};
        for (std::size_t i = 0; i < kNames.size() && i < cellTrans.size(); ++i) {
            if (name == kNames[i]) return HomeOf(cellTrans[i]);
        }
        return {};
    }
};
TRICKLET_COMPONENT(Level_138);

}  // namespace tricklet
