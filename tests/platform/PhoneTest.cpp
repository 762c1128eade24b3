/*
 * Drives the phone with keys, mouse, wheel and touches, and checks what a level would read from
 * Input afterwards. Events only reach Input through Step, which moves the phone, then the game,
 * and records the acceleration and the touches of that step. Tests judge these records as well as
 * the final state, because much of what matters, such as a peak or two fingers landing together,
 * lasts only a few steps.
 */
#include <gmock/gmock.h>

#include "platform/phone/Phone.h"
#include "platform/phone/PhoneLayout.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

using testing::Each;
using testing::ElementsAre;
using Button = Phone::Button;

/// Works the phone, and keeps what a level would have read from it.
class PhoneTest : public testing::Test {
protected:
    void Step(int steps = 1) {
        const Input& input = Input::I();
        while (steps-- > 0) {
            const Vec3 before = input.Acceleration();
            // The phone goes first, so that the game's step already works with what the phone puts
            // in.
            phone.Step();
            game.Step();
            const Vec3 rise = input.Acceleration() - before;
            // Counts a step in which the reading rises by more than 0.8 along an axis. The rise is
            // signed, so the way back down from a shake is not counted as a second one.
            shakes += std::max({rise.x, rise.y, rise.z}) > 0.8f;
            readings.push_back(input.Acceleration());
            touches.emplace_back(input.Touches().begin(), input.Touches().end());
        }
    }
    void TapKey(Control control) {
        // No step comes between press and release, so the phone must remember a tap that is over
        // before it is next stepped.
        phone.KeyDown(control);
        phone.KeyUp(control);
    }
    void Click(Vec2 point, Button button = Button::Left) {
        phone.MouseDown(button, point);
        phone.MouseUp(button);
        Step(3);
    }
    static Vec2 ButtonOf(Control control) { return PhoneLayout::ButtonRect(control).Centre(); }
    static std::vector<Vec2> Fingers() {
        std::vector<Vec2> positions;
        for (const Touch& touch : Input::I().Touches()) positions.push_back(touch.position);
        return positions;
    }
    /// The furthest that the accelerometer has gone in a direction.
    float Peak(Vec3 direction) const {
        // Starting from 0 means that movement only the opposite way gives 0, never a negative
        // peak.
        float peak = 0;
        for (const Vec3 r : readings)
            peak = std::max(peak, r.x * direction.x + r.y * direction.y + r.z * direction.z);
        return peak;
    }

    // Members are built in this order, so the engine is there before the phone and outlives it.
    TestEngine game;
    Phone phone;
    int shakes = 0;
    std::vector<Vec3> readings;
    std::vector<std::vector<Touch>> touches;
};

TEST_F(PhoneTest, TheQuickestTapTiltsFarEnoughAndComesBackWithoutAShake) {
    for (const auto& [control, direction] : {std::pair{Control::TiltLeft, Vec3{-1, 0, 0}},
                                             {Control::TiltRight, {1, 0, 0}},
                                             {Control::TiltAway, {0, 1, 0}},
                                             {Control::TiltTowards, {0, -1, 0}}}) {
        // Each direction is judged by its own readings, without the peaks of the one before.
        readings.clear();
        TapKey(control);
        Step(60);
        EXPECT_GE(Peak(direction), 0.8f) << InfoOf(control).name;
        EXPECT_LT(Peak(direction), 0.99f) << InfoOf(control).name;
        EXPECT_EQ(Input::I().Gravity(), (Vec3{0, 0, -1}));
    }
    EXPECT_EQ(shakes, 0);
}

TEST_F(PhoneTest, PosesStayUntilUndoneAndTurningIsNoShake) {
    // The second FaceDown presses the same button again and expects the phone to lie as at the
    // start, which shows that a pose is undone by its own control.
    for (const auto& [control, gravity] : {std::pair{Control::Upright, Vec3{0, -1, 0}},
                                           {Control::UpsideDown, {0, 1, 0}},
                                           {Control::FaceDown, {0, 0, 1}},
                                           {Control::FaceDown, {0, 0, -1}}}) {
        Click(ButtonOf(control));
        Step(120);
        EXPECT_LT((Input::I().Gravity() - gravity).Length(), 0.001f) << InfoOf(control).name;
    }
    EXPECT_EQ(shakes, 0);
}

TEST_F(PhoneTest, ATapShakesOnceAndHoldingKeepsShakingWithoutTilting) {
    TapKey(Control::Shake);
    Step(60);
    EXPECT_EQ(shakes, 1);
    phone.KeyDown(Control::Shake);
    Step(80);
    // The count includes the tap's single shake, so holding adds 10 in 80 steps, one for every 8.
    EXPECT_EQ(shakes, 11);
    // Each peak is at least 0, so a sum of 0 means that no reading since the test began moved
    // along x or y: shaking goes along z alone.
    EXPECT_EQ(Peak({1, 0, 0}) + Peak({-1, 0, 0}) + Peak({0, 1, 0}) + Peak({0, -1, 0}), 0);
}

TEST_F(PhoneTest, AJoltIsHardAndLongEnough) {
    TapKey(Control::Jolt);
    Step(60);
    // The number of steps with a reading above 10, times the length of a step, is how long the
    // jolt lasts at that strength.
    EXPECT_GT(std::ranges::count_if(readings, [](Vec3 r) { return r.z > 10; }) * Time::kStep, 0.4f);
    EXPECT_EQ(Input::I().UserAcceleration(), Vec3{});
}

TEST_F(PhoneTest, VolumeAndBackArriveOnceAPressFromKeyOrStrip) {
    std::vector<bool> volume;
    phone.onVolume = [&](bool up) { volume.push_back(up); };
    Click(ButtonOf(Control::VolumeDown));
    TapKey(Control::VolumeUp);
    EXPECT_THAT(volume, ElementsAre(false, true));

    int backs = 0;
    TapKey(Control::Back);
    for (int i = 0; i < 3; ++i) {
        Step();
        backs += Input::I().WasPressed(Key::Back);
    }
    // The button is held through all three steps, yet it must count as one press; with the key's
    // tap before it that makes 2.
    phone.MouseDown(Button::Left, ButtonOf(Control::Back));
    for (int i = 0; i < 3; ++i) {
        Step();
        backs += Input::I().WasPressed(Key::Back);
    }
    phone.MouseUp(Button::Left);
    Step();
    EXPECT_EQ(backs, 2);
    EXPECT_THAT(Fingers(), ElementsAre()) << "the strip is no part of the screen";
}

TEST_F(PhoneTest, PinnedFingersStayWhileTheMouseAndTheStripAreUsed) {
    Click({100, 100}, Button::Right);
    Click(ButtonOf(Control::Pin));
    Click({300, 100});
    Click(ButtonOf(Control::Shake));
    Click(ButtonOf(Control::Charger));
    phone.MouseDown(Button::Left, {500, 100});
    phone.MouseMove({500, 400});
    Step(2);
    // Pinning while the mouse still holds a finger leaves that finger where it has been dragged,
    // at (500, 400), after the button is let go.
    TapKey(Control::Pin);
    phone.MouseUp(Button::Left);
    Click({800, 800}, Button::Right);  // one too many
    EXPECT_THAT(Fingers(), ElementsAre(Vec2{100, 100}, Vec2{300, 100}, Vec2{500, 400}));
    EXPECT_EQ(phone.GetHand().Marks().size(), 3u);
    EXPECT_EQ(shakes, 1);
    EXPECT_TRUE(Input::I().IsCharging());

    // A click near a pinned finger, here about 14 away, lifts it.
    Click({310, 110});
    // Dragging near a pin moves it by the mouse's path and does not snap it to the mouse: (100,
    // 600) added to the pin at (100, 100) gives (200, 700), though the mouse ends at (210, 700).
    phone.MouseDown(Button::Left, {110, 100});
    phone.MouseMove({210, 700});
    phone.MouseUp(Button::Left);
    Step(3);
    EXPECT_THAT(Fingers(), ElementsAre(Vec2{200, 700}, Vec2{500, 400}));

    phone.PutDown();
    Step(2);
    EXPECT_THAT(Fingers(), ElementsAre());
    EXPECT_FALSE(Input::I().IsCharging());
}

TEST_F(PhoneTest, PinsAimedWithShiftLandInOneStep) {
    phone.KeyDown(Control::TwoFingers);
    // While the key is held the pins are only aimed and no finger is down. Letting go lands them
    // together, and the fourth is dropped, as three is the limit.
    for (const float x : {100, 300, 500, 700}) Click({x, 100}, Button::Right);
    EXPECT_THAT(Fingers(), ElementsAre());
    phone.KeyUp(Control::TwoFingers);
    Step();
    EXPECT_THAT(Fingers(), ElementsAre(Vec2{100, 100}, Vec2{300, 100}, Vec2{500, 100}));
}

TEST_F(PhoneTest, TwoFingersLandAndLiftTogetherEvenAtTheScreensEdge) {
    for (const Control tool : {Control::TwoFingers, Control::Pinch}) {
        Click(ButtonOf(tool));
        phone.MouseDown(Button::Left, {1000, 500});
        // The mouse leaves the screen, which is 1080 wide, but the fingers must keep their
        // distance and not be squeezed together at the edge.
        phone.MouseMove({1300, 500});
        Step(2);
        const float apart = Distance(Fingers().at(0), Fingers().at(1));
        EXPECT_EQ(apart, tool == Control::Pinch ? 320 : 96);
        phone.MouseMove({1000, 900});
        phone.MouseUp(Button::Left);
        Step(4);
    }
    // A step with a single touch would mean that one finger of a pair landed or lifted before the
    // other.
    for (const auto& step : touches) EXPECT_NE(step.size(), 1u);
    EXPECT_THAT(Fingers(), ElementsAre());
}

TEST_F(PhoneTest, TheWheelPinchesAnyAmountAlwaysGrippingASmallPiece) {
    const Rect piece = Rect::Around({540, 960}, {200, 200});
    phone.MouseMove(piece.Centre());
    phone.KeyDown(Control::Pinch);
    for (const float notches : {30.f, -10.f}) {
        touches.clear();
        phone.Wheel({0, notches});
        Step(180);
        float widened = 0;
        for (const auto& step : touches) {
            if (step.empty()) continue;
            ASSERT_EQ(step.size(), 2u);
            // Adds up how far the fingers part, over as many grips as it takes: 30 notches of 40
            // make 1200, far more than a piece 200 wide lets one grip begin with. Steps without
            // touches lie between grips, and each new grip must start inside the piece.
            widened += step[1].delta.x - step[0].delta.x;
            if (step[1].phase != TouchPhase::Began) continue;
            EXPECT_TRUE(piece.Contains(step[0].position) && piece.Contains(step[1].position));
        }
        EXPECT_NEAR(widened, notches * 40, 15);
        EXPECT_THAT(Fingers(), ElementsAre());
    }

    phone.KeyUp(Control::Pinch);
    phone.KeyDown(Control::TwoFingers);
    phone.Wheel({0, 6});
    Step(25);
    // Six notches turn the pair by 90 degrees, 15 for each notch.
    EXPECT_NEAR((Fingers().at(1) - Fingers().at(0)).Angle(), 90, 0.1f);
}

TEST_F(PhoneTest, AnEasyRubMakesWideStrokesButADragStaysSmooth) {
    Vec2 mouse{300, 900};
    phone.MouseDown(Button::Left, mouse);
    Step();
    // The mouse is captured by reference, so each stroke goes on from where the last ended: the
    // first runs from x = 300 to 600, the next straight back. That change of direction makes it a
    // rub, while the first stroke alone is a drag and must follow the mouse exactly.
    const auto stroke = [&](Vec2 perStep) {
        std::vector<float> lengths;
        for (int i = 0; i < 20; ++i) {
            phone.MouseMove(mouse += perStep);
            Step();
            lengths.push_back(Dot(touches.back().at(0).delta, perStep.Normalized()));
        }
        return lengths;
    };
    EXPECT_THAT(stroke({15, 0}), Each(15));
    for (const Vec2 perStep : {Vec2{-15, 0}, {15, 0}, {0, 15}, {0, -15}}) {
        EXPECT_GT(std::ranges::max(stroke(perStep)), 50);
    }
}

TEST_F(PhoneTest, ABriskSwipeMakesAWideStepAndLiftsWhereTheMouseLetGo) {
    for (const Vec2 perStep : {Vec2{-22, 0}, {0, 22}}) {
        Vec2 mouse{540, 900};
        phone.MouseDown(Button::Left, mouse);
        Step();
        float widest = 0;
        for (int i = 0; i < 8; ++i) {
            phone.MouseMove(mouse += perStep);
            Step();
            widest = std::max(widest, touches.back().at(0).delta.Length());
        }
        // A last small move and the release come before the next step. However far the finger ran
        // ahead during the swipe, it must lift at the mouse's final position.
        phone.MouseMove(mouse += perStep * 0.1f);
        phone.MouseUp(Button::Left);
        Step(3);
        EXPECT_GT(widest, 50);
        // Searches backwards, since the steps after the lift have no touches.
        const auto last =
            std::ranges::find_if(touches.rbegin(), touches.rend(), [](auto& s) { return !s.empty(); });
        EXPECT_EQ(last->at(0).position, mouse);
        EXPECT_TRUE(last->at(0).IsLifted());
    }
}

TEST_F(PhoneTest, ARealFingerCanHoldAPieceWhileAnotherWorksTheStrip) {
    phone.TouchDown(7, {200, 300});
    // A finger that lands on the strip works its button and never shows among the touches, so only
    // the one at (200, 300) is seen.
    phone.TouchDown(8, ButtonOf(Control::TiltRight));
    Step(90);
    EXPECT_THAT(Fingers(), ElementsAre(Vec2{200, 300}));
    EXPECT_GT(Input::I().Gravity().x, 0.8f);
    phone.TouchUp(7);
    phone.TouchUp(8);
    Step(30);
    EXPECT_THAT(Fingers(), ElementsAre());
    EXPECT_EQ(Input::I().Gravity().x, 0);
}

TEST(PhoneLayoutTest, EveryButtonIsInTheWindowAndFoundWhereItIsDrawn) {
    for (const ControlInfo& info : kControls) {
        const Rect button = PhoneLayout::ButtonRect(info.control);
        EXPECT_EQ(InfoOf(info.control).name, info.name);
        EXPECT_EQ(PhoneLayout::ButtonAt(button.Centre()), info.control);
        // One window is far too tall and the other far too wide, so the layout has to fit by its
        // width in one and by its height in the other.
        for (const Vec2 window : {Vec2{300, 2000}, Vec2{3840, 400}}) {
            const Affine fit = PhoneLayout::FitInto(window);
            const Rect inside{{}, window};
            EXPECT_TRUE(inside.Contains(fit.Point(button.min)) && inside.Contains(fit.Point(button.max)));
        }
    }
}

}  // namespace
}  // namespace tricklet
