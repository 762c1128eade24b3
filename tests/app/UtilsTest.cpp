/*
 * Checks small helpers and widgets: version order, the points of an arc, the countdown's digits
 * and the message cell's size and timing. The helpers are called as plain functions, while the
 * widgets live on a test engine whose Step and Wait move time on.
 */
#include "app/ui/MessageCell.h"
#include "app/util/CurveUtils.h"
#include "app/util/Utils.h"
#include "app/widgets/Countdown.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

using namespace std::chrono_literals;

TEST(Utils, ComparesVersionsAsNumbers) {
    // Missing parts count as 0, and 10 ranks above 9 where a text comparison would not. An empty
    // version counts as equal to any other here, and "x" ranks below 1.
    const std::tuple<const char*, const char*, int> cases[] = {{"2.1.10", "2.1.9", 1},
                                                               {"2.1", "2.1.0.0", 0},
                                                               {"2.1", "2.1.0.1", -1},
                                                               {"", "1", 0},
                                                               {"2.x", "2.1", -1}};
    for (const auto& [a, b, order] : cases) EXPECT_EQ(Utils::CompareVersion(a, b), order) << a << " " << b;
}

TEST(Utils, AnArcEndsOnItsLastPoint) {
    for (const auto& [steps, count] : {std::pair{4, 6u}, {10, 11u}, {20, 21u}}) {
        const auto arc = CurveUtils::GetBezierCurveWithThreePoints(steps, {0, 0}, {4, 8}, {8, 0});
        ASSERT_EQ(arc.size(), count);
        // Halfway, a quadratic curve takes half of the middle point's height and a quarter of each
        // end's: 8 / 2 = 4.
        EXPECT_NEAR(arc[steps / 2].y, 4, 1e-4);
        EXPECT_EQ(arc.back(), (Vec2{8, 0}));
    }
}

TEST(Countdown, CountsHoursBeyondADayAndEndsOnce) {
    TestEngine engine;
    const Ref<Node> root = engine.Build(R"({"Countdown": {"hourText": "h", "minText": "m", "secundText": "s"},
        "children": [{"name": "h", "Text": ""}, {"name": "m", "Text": ""}, {"name": "s", "Text": ""}]})");
    const auto shown = [&] {
        std::string text;
        for (const Ref<Text> label : root->GetAllBelow<Text>()) text += label->GetText();
        return text;
    };
    const Ref<Countdown> countdown = root->Get<Countdown>();
    // The spare half second keeps the display at 09 although a frame passes before it is read.
    countdown->Init(Device::I().Now() + 36h + 5min + 9500ms, true, false);
    engine.Step();
    EXPECT_EQ(shown(), "360509");

    int ends = 0;
    countdown->Init(Device::I().Now() + 1s, true, false);
    countdown->TimeEndCall = {&engine, [&] { ++ends; }};
    // Runs two seconds past the end, so a second call would be counted.
    engine.Wait(3);
    EXPECT_EQ(shown(), "000000");
    EXPECT_EQ(ends, 1);
}

TEST(MessageCell, GrowsToItsTextAndCallsBackAtItsEnd) {
    TestEngine engine;
    const auto cell = Template::Load("UI/MessageCell").Instantiate<MessageCell>(&Scene::I().Canvas());
    const float oneLine = cell->Size().y;
    cell->UpdateValue("one\ntwo\nthree");
    // The shorter text follows the longer one, and the height must still exceed what the template
    // started with.
    cell->UpdateValue("one");
    EXPECT_GT(cell->Size().y, oneLine);

    bool ended = false;
    // The three times add up to 2 seconds. The checks at 1.9 and 2.1 enclose that moment.
    cell->BeginAnimation({540, 960}, {&engine, [&](Ref<MessageCell>) { ended = true; }}, 0.5f, 1, 0.5f);
    engine.Wait(1.9f);
    EXPECT_FALSE(ended);
    engine.Wait(0.2f);
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace tricklet
