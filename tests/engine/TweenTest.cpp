/*
 * Tests motion: eases and curves as plain functions, then tweens and sequences as the engine
 * steps. TweenTest is itself the engine, with one node to move and a list of notes. Callbacks made
 * by Note log a name with the number of the step, so order and timing are checked together. Sixty
 * steps make a second, so 0.1 seconds end on step 6.
 */
#include <gmock/gmock.h>

#include "engine/motion/Curve.h"
#include "engine/motion/Tween.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test, public TestEngine {
protected:
    float X() const { return node->AnchoredPosition().x; }
    // Linear, so that the position is in proportion to the time and the expected values can be
    // worked out directly.
    Tween Slide(float to, float seconds) {
        return Animate(node).MoveAnchoredX(to, seconds).SetEase(Ease::Linear);
    }
    // The step number is read when the callback runs, not when it is made.
    std::function<void()> Note(std::string what) {
        return [this, what = std::move(what)] { notes.push_back(fmt::format("{}@{}", what, Time::Steps())); };
    }

    Ref<Node> node = Build("{}");
    std::vector<std::string> notes;
};

TEST(Ease, MatchesTheWellKnownValues) {
    const std::tuple<const char*, float, float> cases[] = {
        {"Linear", 0.3f, 0.3f},       {"OutQuad", 0.5f, 0.75f},        {"InOutCubic", 0.25f, 0.0625f},
        {"InSine", 0.5f, 0.2929f},    {"OutBack", 0.5f, 1.0877f},      {"OutElastic", 0.15f, 1.3536f},
        {"OutBounce", 0.5f, 0.7656f}, {"InOutBounce", 0.75f, 0.8828f}, {"InExpo", 0, 0}};
    for (const auto& [name, t, value] : cases)
        EXPECT_NEAR(Eased(ParseEase(name).value(), t), value, 1e-3) << name;
    // An incomplete name is no ease, and gives no value rather than a default.
    EXPECT_FALSE(ParseEase("Out"));
}

TEST(Curve, OvershootsBetweenItsEndsAndHoldsBeyondThem) {
    // The keys are given out of order. A key's ease shapes the stretch that leads up to it: at
    // 0.25, half way from 0 to 2, OutQuad gives 0.75 and so 1.5. The stretch to the last key is
    // linear, and half way from 2 to 1 is 1.5 as well.
    const Curve curve({{1, 1}, {0, 0}, {0.5f, 2, Ease::OutQuad}});
    for (const auto& [time, value] : {std::pair(-1.f, 0.f), {0.25f, 1.5f}, {0.75f, 1.5f}, {9.f, 1.f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheExactStep) {
    // The delay takes 6 steps and the motion 12, so the end falls on step 18.
    const Tween tween = Animate(node).MoveAnchoredX(200, 0.2f).SetDelay(0.1f).OnComplete(Note("done"));
    Step(3);
    // Falls within the delay, so the tween has to start from 100 and not from 0. The 7 shows that
    // y is left alone.
    node->SetAnchoredPosition({100, 7});
    Step(9);
    // Step 12 is half way through the motion. No ease was set, and the default has covered 0.75 of
    // the way from 100 to 200.
    EXPECT_NEAR(X(), 175, 0.01);
    Wait(1);
    EXPECT_EQ(node->AnchoredPosition(), (Vec2{200, 7}));
    EXPECT_THAT(notes, ElementsAre("done@18"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, Loops) {
    // A pass goes from 0 to 100 in a second, so 1.25 seconds is a quarter into the second one:
    // Restart is at 25 again, Yoyo has come back to 75, and Incremental has gone on to 125.
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 25, 100}, {Loop::Yoyo, 75, 0}, {Loop::Incremental, 125, 200}};
    for (const bool inSequence : {false, true}) {
        for (const auto& [loop, inSecondPass, atEnd] : cases) {
            node->SetAnchoredPosition({});
            int passes = 0;
            // Two relative slides of 50 make up one of 100, so a sequence has to loop just as a
            // single tween does.
            Tween tween =
                inSequence
                    ? Sequence().Append(Slide(50, 0.5f).SetRelative()).Append(Slide(50, 0.5f).SetRelative())
                    : Slide(100, 1);
            tween.SetLoops(2, loop).OnStepComplete([&] { ++passes; });
            Wait(1.25f);
            EXPECT_NEAR(X(), inSecondPass, 0.01) << inSequence;
            Wait(1);
            EXPECT_NEAR(X(), atEnd, 0.01) << inSequence;
            EXPECT_EQ(passes, 2);
        }
    }
}

TEST_F(TweenTest, SequencesPlaceTheirPartsAndRepeatTheirCallbacks) {
    // Join starts its part together with the slide, and the interval follows the longer of the
    // two. A pass is 0.2 + 0.1 = 0.3 seconds, or 18 steps.
    Sequence()
        .AppendCallback(Note("first"))
        .Append(Slide(10, 0.1f).OnComplete(Note("slid")))
        .Join(Animate(node).Scale(2, 0.2f).OnComplete(Note("grown")))
        .AppendInterval(0.1f)
        .InsertCallback(0.05f, Note("early"))
        .SetLoops(2)
        .OnComplete(Note("done"));
    Wait(1);
    // A callback at time 0 runs in the first step. In the second pass it falls on step 18, the
    // same step that ends the first pass.
    EXPECT_THAT(notes, ElementsAre("first@1", "early@3", "slid@6", "grown@12", "first@18", "early@21",
                                   "slid@24", "grown@30", "done@36"));
}

TEST_F(TweenTest, NothingRunsOnceItIsKilledOrItsOwnerOrTargetHasEnded) {
    const Ref<Node> owner = Build("{}"), target = Build("{}"), stopped = Build("{}");
    Tween sequence = Sequence();
    // The callback runs on step 6, when the three tweens below would end too. The sequence,
    // created first, has to stop them before they complete.
    sequence.AppendInterval(0.1f)
        .AppendCallback([&] {
            sequence.Kill();
            owner->Destroy();
            target->Destroy();
            Animate(stopped).Kill();
            // A tween started in the midst of all this must still run. It has no length and
            // completes on the next step, 7.
            Slide(5, 0).OnComplete(Note("new"));
        })
        .AppendCallback(Note("killed"))
        .OnComplete(Note("killed"));
    owner->Animate(node).Scale(2, 0.1f).OnComplete(Note("owner"));
    Animate(target).Scale(2, 0.1f).OnComplete(Note("target"));
    // This tween sits inside a sequence, and killing by its node has to reach it there as well.
    Sequence().Append(Animate(stopped).Scale(2, 0.1f).OnComplete(Note("stopped")));
    Wait(1);
    EXPECT_THAT(notes, ElementsAre("new@7"));
    EXPECT_LT(node->Scale().x, 2);
    EXPECT_LT(stopped->Scale().x, 2);
}

TEST_F(TweenTest, CompletingCallsBackOnceAndAFaultyCallbackStopsNothingElse) {
    Tween tween =
        Sequence().AppendCallback([] { throw Error("oops"); }).Append(Slide(9, 5)).OnComplete(Note("done"));
    // Jumps to the end with no step taken, hence "done@0", and passes the callback that throws on
    // its way. The second call must not report the end again.
    tween.Complete();
    tween.Complete();
    Step();
    EXPECT_EQ(X(), 9);
    EXPECT_THAT(notes, ElementsAre("done@0"));
    EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
}

TEST_F(TweenTest, PathsKeepAnEvenSpeedAndReportTheirWaypoints) {
    // The path is 100 + 300 = 400 long, so half the time covers 200 and ends at (100, 100). The
    // corner comes after a quarter of the length, on step 15.
    Animate(node)
        .LocalPath({{0, 0}, {100, 0}, {100, 300}}, 1)
        .SetEase(Ease::Linear)
        .OnWaypoint([&](int index) { Note(std::to_string(index))(); });
    Wait(0.5f);
    EXPECT_LT(Distance(node->LocalPosition(), {100, 100}), 0.01);
    Wait(0.5f);
    EXPECT_THAT(notes, ElementsAre("0@1", "1@15", "2@60"));

    // Sets out from (100, 300), where the first path ended.
    Animate(node).LocalPath({{200, 400}, {300, 300}}, 1, PathShape::CatmullRom).SetEase(Ease::Linear);
    Wait(0.4f);
    // On the straight line to (200, 400), y - 200 equals x, so anything above that is the curve.
    EXPECT_GT(node->LocalPosition().y - 200, node->LocalPosition().x + 5) << "it bulges";
    Wait(0.1f);
    EXPECT_LT(Distance(node->LocalPosition(), {200, 400}), 0.1);
}

TEST_F(TweenTest, TurnsTheShortWayAndShakesBackToWhereItBegan) {
    node->SetRotation(350);
    // From 350 to 10 is 20 forwards rather than 340 back, and a quarter of the way is 355.
    Animate(node).Rotate(10, 1).SetEase(Ease::Linear);
    Wait(0.25f);
    EXPECT_NEAR(WrapDegrees(node->Rotation()), 355, 0.01);
    Wait(1);

    // Both run at once, one on the position and one on the rotation, which swings from 10 to 10 +
    // 15 = 25.
    Animate(node).ShakePosition({20, 20}, 1);
    Animate(node).PunchRotation(15, 1);
    Wait(0.1f);
    EXPECT_NEAR(node->AnchoredPosition().Length(), 20, 0.1);
    EXPECT_NEAR(node->Rotation(), 25, 0.1);
    Wait(1);
    // Compared exactly, so neither effect may leave a remainder behind.
    EXPECT_EQ(node->AnchoredPosition(), Vec2{});
    EXPECT_EQ(node->Rotation(), 10);
}

}  // namespace
}  // namespace tricklet
