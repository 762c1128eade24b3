/*
 * Runs play scripts against a small probe level and checks what the script player, the level
 * checks and the trial runner make of it. The fixture writes the level and its solution to a
 * temporary folder; Failure opens the level in a Session, plays the steps and gives back the error
 * text. DriverProbe counts the calls it gets, and the scripts read those counts to see what a
 * gesture led to.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "drive/check/Checks.h"
#include "drive/commands/Trials.h"
#include "drive/script/Player.h"
#include "level/LevelBase.h"
#include "platform/draw/Graphics.h"
#include "support/TestEngine.h"

namespace tricklet::Drive {
namespace {

using testing::HasSubstr;

/// Counts what the level framework makes of the hand. It is in no play order.
class DriverProbe : public LevelBase {
    Ref<OperateCell> piece, covered, bomb;
    Ref<Node> ghost;
    std::vector<Ref<Node>> cells;
    // `$cells[$order[1]]` in the gestures test goes through this list: order[1] is 0, and cells[0]
    // is the piece.
    std::vector<int> order{1, 0};
    int coveredTaps = 0, rubs = 0, flicks = 0, shakes = 0;
    float zoom = 0;

    // Scripts use the names given here after a $, as in `$coveredTaps`; `$nothing` is not among
    // them and fails with "has no field".
    void Bind(Fields& f) override {
        f("piece", piece)("covered", covered)("bomb", bomb)("ghost", ghost)("cells", cells);
        f.State("order", order).State("target", target).State("coveredTaps", coveredTaps);
        f.State("rubs", rubs).State("flicks", flicks).State("shakes", shakes).State("zoom", zoom);
    }
    void Init() override { openShark = true; }
    // solution.play taps the speck, so `solve` wins the level through this method. The bomb only
    // logs an error, which is enough to fail the step unless the script says `allow-errors`.
    void OnClick(Ref<OperateCell> cell) override {
        coveredTaps += cell == covered;
        if (cell == bomb) Log::Error("boom");
        if (cell && cell->Name() == "speck") Win();
    }
    void OnErasureWithSpLimit() override { ++rubs; }
    void OnLRErasure() override { ++flicks; }
    void SharkDevice() override { ++shakes; }
    void OnScale(float value) override { zoom += value; }
};
TRICKLET_COMPONENT(DriverProbe);

constexpr std::string_view kProbe = R"({
    "use": "Level/Frame",
    "DriverProbe": {"piece": "piece", "covered": "covered", "bomb": "bomb", "ghost": "ghost",
                    "cells": ["piece", "lid"]},
    "set": {"stage": {"children": [
        {"name": "piece", "at": [-300, 300], "size": 200, "OperateCell": {"CanMove": true, "DoubleRotate": true}},
        {"name": "covered", "size": 100, "OperateCell": {}},
        {"name": "lid", "size": 200, "OperateCell": true},
        {"name": "bomb", "at": [300, 300], "size": 100, "OperateCell": {}},
        {"name": "speck", "at": [300, -300], "size": 40, "OperateCell": {}},
        {"name": "ghost", "active": false},
        {"name": "cramped", "at": [-300, -300], "size": 40, "Text": "Far too long"}
    ]}}
})";

class DriverTest : public testing::Test {
protected:
    DriverTest() {
        content.Write("Assets/LevelRes/Normal/probe/probe.prefab", kProbe);
        content.Write("Assets/LevelRes/Normal/probe/solution.play", "tap @speck");
    }

    /// Why the steps fail in the probe level, their first line being line 2; empty when they pass.
    std::string Failure(const std::string& steps) {
        try {
            // The Session is made for this call and ends with it, while the graphics and the
            // content folder stay for the whole test.
            Session session(graphics, {.extraRoots = {content.Path()}});
            const Script script = Script::Parse("open normal/probe\n" + steps, "test");
            Player(session, script).Play();
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    TempFolder content;
    Graphics graphics;
};

TEST_F(DriverTest, AWrongScriptFailsWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# comment\n\njump", "test:4: `jump`: there is no step"},
        {"repeat 2\n  tap $nothing\nend", "test:3: `tap $nothing`: DriverProbe has no field"},
        {"if won\nwait 1", "test:2: this \"if\" has no \"end\""},
        {"tap $ghost", "is hidden"},
        {"tap $piece-900,0", "off the screen"},
        {"tap SkipPanel@close", "SkipPanel is not shown"},
        {"wait 1 2", "too much"},
        {"expect tick", "there was no mark"},
        {"expect won", "not won"},
        {"solve\nexpect not-won", "test:3"},
        {"expect no-panel PlayPanel", "PlayPanel"},
        {"expect text \"No such words\"", "no visible label"},
        {"expect store CurrentLevel 0", "test:2"},
        {"expect store CurrentLevel $shakes", "it is"},
        {"expect native 115 \"no such text\"", "not with that text"},
        {"until $shakes > 0 within 1", "they are 0 and 0"},
        {"tap $bomb", "test:2: `tap $bomb`: the game logged: boom"},
    };
    for (const auto& [steps, why] : cases) EXPECT_THAT(Failure(steps), HasSubstr(why)) << steps;
    EXPECT_EQ(Failure("allow-errors\ntap $bomb"), "");
}

// The tap aims at the covered cell, but the lid above it takes the tap, so target is the lid and
// coveredTaps stays 0. Moving the lid by 250 clears the cell, as their half sizes add up to only
// 100 + 50 = 150, and the next two taps both count.
TEST_F(DriverTest, AFingerHitsWhatCoversItsPlace) {
    EXPECT_EQ(Failure(R"(tap $covered
                         expect $target.name == "lid" and $coveredTaps == 0 and not reachable $covered
                         drag @lid @lid+0,-250
                         tap $covered 2
                         expect $coveredTaps == 2)"),
              "");
}

// One erasure call or shake too many fails this as surely as one too few. The zoom is the sum of
// what all the OnScale calls of the pinch bring, which must come to about 1.
TEST_F(DriverTest, GesturesMeetTheLevelsThresholdsExactly) {
    EXPECT_EQ(Failure(R"(rub 540,500 7
                         expect $rubs == 7 and $flicks == 7
                         gravity 0 0 1
                         gravity 0 -1 0
                         shake 3
                         expect $shakes == 3
                         pinch 540,500 100 400
                         expect $zoom > 0.99 and $zoom < 1.01
                         twist $piece 200
                         expect $piece.rotation > 199.9 and $piece.rotation < 200.1
                         drag $cells[$order[1]] $bomb+0,-30
                         expect near $piece $bomb+0,-30 0.1)"),
              "");
}

// From 09:07 the wait of 60 seconds brings the clock to 09:08, and it must still read so after the
// relaunch. With $shakes at 0, `$shakes+3` is the stored 3. A # inside quotes belongs to the
// value, while one outside starts a comment.
TEST_F(DriverTest, RelaunchKeepsTheStoreAndTheClock) {
    EXPECT_EQ(Failure(R"(clock 2024-03-15T09:07
                         solve
                         expect won
                         store Note "a # b"
                         store Count 3
                         wait 60
                         relaunch
                         dismiss
                         expect level normal/probe
                         expect not-won
                         expect store Note "a # b"  # still there
                         expect store Count $shakes+3
                         expect $shakes == 0 and "0908" == clock)"),
              "");
}

TEST_F(DriverTest, CheckFindsWhatIsWrongWithALevel) {
    content.Write("Assets/LevelRes/Normal/probe/help_probe.prefab", R"({"Image": "./missing.svg"})");
    Session session(graphics, {.extraRoots = {content.Path()}});
    session.Launch();
    Problems problems;
    Checks::Templates(session, "Assets/LevelRes/Normal/probe", problems);
    Checks::LevelsAreListed({Level::Parse("normal/probe"), Level::Parse("normal/1")}, problems);
    Checks::Playable(session, Level::Parse("normal/probe"), problems);
    // ElementsAre fixes the order as well: first the missing picture, then the level that is not
    // listed, then what is wrong with playing it.
    EXPECT_THAT(problems.All(),
                testing::ElementsAre(HasSubstr("missing.svg"), HasSubstr("normal/probe"),
                                     HasSubstr("no question"), HasSubstr("lacks a hint"),
                                     HasSubstr("\"speck\" is only"), HasSubstr("leaves its box")));
}

// SIGKILL cannot be caught, so a trial that raises it must run in a process of its own for the
// rest to be reported. The report keeps the order of the list, and the newline in b's message
// becomes a space, so that each trial takes one line.
TEST(Trials, ReportInOrderAndSurviveACrash) {
    const std::vector<Trial> trials{{"a", [] { std::raise(SIGKILL); }},
                                    {"b", [] { throw Error("two\nlines"); }},
                                    {"c", [] { std::raise(SIGKILL); }},
                                    {"d", [] {}},
                                    {"e", [] {}}};
    testing::internal::CaptureStdout();
    const bool passed = RunTrials(trials, 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "FAIL a: crashed: Killed\nFAIL b: two lines\nFAIL c: crashed: Killed\nok d\nok e\n2 passed, 3 "
              "failed\n");
    EXPECT_FALSE(passed);
}

}  // namespace
}  // namespace tricklet::Drive
