/*
 * Drives a probe level with simulated fingers and motion readings and compares the hooks it was
 * given, in order, with an expected line of words. The fixture lays out a movable ball, a dial
 * that turns, scenery that is no piece and the rotate handle. TakeHooks empties the record as it
 * reads it, so the tests call it to drop what came before the part they check. Many cases sit on
 * either side of a limit and so pin its exact value.
 */
#include "level/LevelFixture.h"

namespace tricklet {

// The level prefabs of the fixture name ProbeLevel as a component, so the name has to be known to
// the engine.
TRICKLET_COMPONENT(ProbeLevel);

namespace {

class Gestures : public LevelFixture {
protected:
    void SetUp() override {
        Play(R"({"name": "ball", "size": 300, "OperateCell": true},
                {"name": "dial", "at": [0, 400], "size": 300, "OperateCell": {"DoubleRotate": true, "CanRotate": true}},
                {"name": "scenery", "size": 900, "Image": {}},
                {"use": "Level/RotateHandle"})");
        ball = Find("ball")->Position();
        dial = Find("dial")->Position();
        // This point is 400 below the ball and still on the scenery, which is 900 across. A finger
        // here touches a picture but no piece.
        bare = ball + Vec2{0, -400};
    }

    /// The hooks of one finger that goes down on nothing and moves by each of these in turn.
    std::string Stroke(std::initializer_list<Vec2> moves) {
        Vec2 at = bare;
        engine->Down(at);
        // Drops the press, and the hooks are read before the finger lifts, so the result holds the
        // moves alone. The release left behind is dropped by the next stroke in the same way.
        Level()->TakeHooks();
        for (const Vec2 move : moves) engine->Move(at += move);
        std::string hooks = Level()->TakeHooks();
        engine->Up();
        return hooks;
    }

    std::string Feel(std::initializer_list<Vec3> readings) {
        for (const Vec3 reading : readings) {
            Input::I().SetMotion(reading, {});
            Step();
        }
        return Level()->TakeHooks();
    }

    Vec2 ball, dial, bare;
};

TEST_F(Gestures, ALiftWithinTwentyPixelsIsATap) {
    // A lift 19 pixels away still clicks, while one exactly 20 away does not.
    engine->Drag(dial, dial + Vec2{0, 19});
    EXPECT_EQ(Level()->TakeHooks(), "press click:dial release");
    engine->Drag(dial, dial + Vec2{0, 20});
    EXPECT_EQ(Level()->TakeHooks(), "press release");
    engine->Tap(bare);
    EXPECT_EQ(Level()->TakeHooks(), "press click:none release");
}

TEST_F(Gestures, APieceFollowsBeyondFifteenPixelsAndKeepsItsGripHoweverFastTheFinger) {
    const Vec2 grip = ball + Vec2{100, 50};
    engine->Drag(grip, grip + Vec2{15, 0});
    EXPECT_EQ(Find("ball")->Position(), ball);
    // The finger holds the ball off its centre and covers the way in one go. The ball must move by
    // the full 200, without losing the first 15 or jumping to the finger.
    engine->Drag(grip, grip + Vec2{200, 0}, 1);
    EXPECT_EQ(Find("ball")->Position(), (ball + Vec2{200, 0}));
    engine->Drag(dial, dial + Vec2{200, 0});
    EXPECT_EQ(Find("dial")->Position(), dial);
}

TEST_F(Gestures, ALimitedPieceStopsAtTheScreensSideAndUnderTheTopBar) {
    Level()->InitLimitCells({Find("ball")});
    // Keeping the grip would put the centre at (-90, 2000). It is held to x = 0 and to 188 below
    // the top, so the limit applies to the centre and half the ball may leave the side.
    engine->Drag(ball + Vec2{100, -100}, {10, 1900});
    EXPECT_NEAR(Find("ball")->Position().x, 0, 0.01);
    EXPECT_NEAR(Find("ball")->Position().y, 1920 - 188, 1.01);
}

TEST_F(Gestures, StrokesAndFlicksReportEachTurnOnce) {
    EXPECT_EQ(Stroke({{5, 0}, {-5, 0}, {5, 0}}), "");
    EXPECT_EQ(Stroke({{6, 0}, {6, 0}, {-6, 0}, {6, 0}}), "right left right");
    // The screen's diagonal is about 2203 pixels, so at 60 steps a second the limit is 2203 * 0.3
    // / 60. A step of 11 stays just below it and one of 12 passes.
    EXPECT_EQ(Stroke({{11, 0}, {-12, 0}}), "right left fast")
        << "0.3 diagonals a second is 11.01 pixels a step";
    // A step of 50 is fast but no flick, while 51 is one. The further 60 to the left adds nothing,
    // as that direction has been reported, and the way back counts anew.
    EXPECT_EQ(Stroke({{-50, 0}, {-51, 0}, {-60, 0}, {60, 0}}), "left fast flickLR flickLR right fast");
    EXPECT_EQ(Stroke({{0, 51}, {0, 60}, {0, -51}}), "flickUD flickUD");
}

TEST_F(Gestures, TwoFingersPinchAndTwistAndAThirdPicksThreeTargets) {
    engine->Down(dial);
    engine->Down(dial + Vec2{290, 0}, 1);
    engine->Move(dial + Vec2{300, 0}, 1);
    engine->Move(dial + Vec2{400, 0}, 1);
    // The first move with two fingers sets the distance to compare with, 300, and so reports 0.
    // The next gives (400 - 300) / 300 = 0.333.
    EXPECT_EQ(Level()->TakeHooks(), "press press scale:0.000 right scale:0.333 flickLR");
    engine->Move(dial + Vec2{0, -400}, 1);
    EXPECT_NEAR(Find("dial")->Rotation(), -90, 0.01);

    Level()->TakeHooks();
    engine->Down(bare, 2);
    // The second finger has come down from the dial by 400 and so rests over the ball. The third
    // is on bare ground and has no target.
    EXPECT_EQ(Level()->target2, Find("ball"));
    EXPECT_FALSE(Level()->target3);
    engine->Up(2);
    EXPECT_EQ(Level()->TakeHooks(), "three release");
}

TEST_F(Gestures, TheHandleTurnsTheFocusedPieceAndLeavesWhenAnotherIsTouched) {
    const Ref<Node> handle = Find("cellCtrlBtn");
    EXPECT_FALSE(handle->IsActive());
    engine->Tap(dial);
    // The end point lies at 135 degrees around the dial. A turn of 90 means that the handle was
    // picked up at 45, and it has to stay under the finger.
    engine->Drag(handle->Position(), dial + Vec2{-150, 150});
    EXPECT_NEAR(Find("dial")->Rotation(), 90, 0.01);
    EXPECT_NEAR(Distance(handle->Position(), dial + Vec2{-150, 150}), 0, 0.1);
    engine->Tap(ball);
    EXPECT_FALSE(handle->IsActive());
}

TEST_F(Gestures, AShakeIsASteepRiseAndATiltAChangeOfSide) {
    Level()->openShark = true;
    // A rise of 0.79 is too small, and the fall of 0.99 after it does not count. The next reading
    // climbs from -0.2 to 0.61, which is 0.81 and enough.
    EXPECT_EQ(Feel({{0.79f, 0, -1}, {-0.2f, 0, -1}}), "");
    EXPECT_EQ(Feel({{0.61f, 0, -1}, {0, 0, -1}}), "shake");

    // Turning the phone over behind a pop-up is no shake.
    Level()->mask = true;
    EXPECT_EQ(Feel({{0, 0, 1}}), "");
    Level()->mask = false;
    // The same reading comes again after the pop-up has gone. It stays quiet because readings are
    // followed behind the pop-up too, so there is no jump left to see.
    EXPECT_EQ(Feel({{0, 0, 1}}), "");

    Level()->openShark = false;
    Level()->cradle = true;
    // Staying on one side gives a single tilt, even when the reading returns to zero in between.
    // Crossing over first ends the old tilt and then reports the new one.
    EXPECT_EQ(Feel({{0, 0.1f, 0}, {0, 0.5f, 0}, {0, 0, 0}, {0, 0.6f, 0}}), "tilt");
    EXPECT_EQ(Feel({{0, -1, 0}, {0, -0.5f, 0}}), "onEnd tilt");
}

TEST_F(Gestures, TheFingerThatClosesAPopUpDoesNotReachTheLevel) {
    Tap("skipBtn");
    Level()->TakeHooks();
    // Below the pop-up's card, on the shade that it lays over the level.
    engine->Tap(bare + Vec2{0, -400});
    // Both this tap and the one on the shade must leave no trace in the level, not even a release
    // without its press.
    Tap("SkipPanel/close");
    EXPECT_EQ(Level()->TakeHooks(), "");
    engine->Tap(ball);
    EXPECT_EQ(Level()->TakeHooks(), "press click:ball release");
}

TEST_F(Gestures, AToastHoldsTheLevelUntilATapDismissesIt) {
    Panels().ShowPanel("TipsPanel", {"Hello"});
    Step();
    // This tap is spent on dismissing the toast, although it lands on the ball. The one after it
    // reaches the level as usual.
    engine->Tap(ball);
    EXPECT_EQ(Level()->TakeHooks(), "");
    EXPECT_FALSE(Panels().CheckPanelShow("TipsPanel"));
    engine->Tap(ball);
    EXPECT_EQ(Level()->TakeHooks(), "press click:ball release");
}

}  // namespace
}  // namespace tricklet
