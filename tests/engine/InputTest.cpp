/*
 * Checks the way from raw finger and key reports to the events that nodes receive. Reports are
 * queued on Input and take effect in the next step, which is why the tests compare the state
 * before and after a Step. The later tests go on to the raycast that picks the nodes under a
 * point, and to how pointer events pass from the node hit to its ancestors.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

using testing::ElementsAre;

// Takes every pointer event and keeps their order as text.
struct Listener : PointerHandler {
    std::string heard;

    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
};

// Finger 4 needs three steps for its down, its merged moves (50 - 10 = 40) and its up. Finger 5
// goes down behind it during the third step, so by the fourth it is the front touch and already
// Stationary, not Began.
TEST(Input, ABurstOfReportsIsSpreadOverStepsWithMovesMerged) {
    TestEngine game;
    Input& input = Input::I();
    input.FingerDown(4, {10, 10});
    input.FingerMove(4, {20, 10});
    input.FingerMove(4, {50, 10});
    input.FingerUp(4);
    input.FingerDown(5, {0, 0});

    std::vector<std::pair<TouchPhase, float>> seen;
    for (int i = 0; i < 4; ++i) {
        game.Step();
        seen.emplace_back(input.Touches().front().phase, input.Touches().front().delta.x);
    }
    using enum TouchPhase;
    using testing::Pair;
    EXPECT_THAT(seen, ElementsAre(Pair(Began, 0), Pair(Moved, 40), Pair(Ended, 0), Pair(Stationary, 0)));
}

// Each x equals the finger's number, so a pointer at 3 means that finger 3 moved up when 7 left.
// The fourth finger, 1, is turned away and does not fill the free place later.
TEST(Input, KeepsThreeTouchesInTheOrderTheyCame) {
    TestEngine game;
    for (const int finger : {7, 3, 9, 1}) game.Down({float(finger), 0}, finger);
    EXPECT_EQ(Input::I().TouchCount(), 3);
    game.Up(7);
    game.Step();
    EXPECT_EQ(Input::I().TouchCount(), 2);
    EXPECT_EQ(Input::I().Pointer().x, 3);
}

TEST(Input, KeysTextAndFocusArriveWithTheNextStepAndKeysLastOne) {
    TestEngine game;
    Input& input = Input::I();
    std::vector<bool> focus;
    input.focusChanged.Connect(&game, [&](bool focused) { focus.push_back(focused); });
    input.Press(Key::Back);
    // Two bytes in UTF-8, but expected as a single keystroke.
    input.Type("é");
    input.SetHeld(Key::Left, true);
    input.SetFocus(false);
    EXPECT_FALSE(input.WasPressed(Key::Back));
    EXPECT_TRUE(input.HasFocus());

    game.Step();
    EXPECT_TRUE(input.WasPressed(Key::Back));
    EXPECT_THAT(input.Keystrokes(), ElementsAre(Input::Keystroke(Key::Back), Input::Keystroke("é")));
    EXPECT_FALSE(input.HasFocus());
    // Both changes fall between two steps and end where they began, so focusChanged stays quiet.
    input.SetFocus(true);
    input.SetFocus(false);
    game.Step();
    EXPECT_FALSE(input.WasPressed(Key::Back));
    EXPECT_TRUE(input.Keystrokes().empty());
    EXPECT_TRUE(input.IsHeld(Key::Left) && !input.IsHeld(Key::Right));
    EXPECT_THAT(focus, ElementsAre(false)) << "a blink that no step saw is no change";
    EXPECT_EQ(input.Gravity(), (Vec3{0, 0, -1}));
    EXPECT_FALSE(input.IsCharging());
}

// The point (640, 1060) lies 100 right and 100 up of the middle, right on the bar's 45 degree
// axis. (640, 960) is about 71 away from that axis, far beyond the bar's half height of 10, until
// the rotation is undone. The scenery lies in front but has no "hit", so it blocks nothing.
TEST(Raycast, FindsTurnedRectanglesFrontFirst) {
    TestEngine game;
    const auto root = game.Build(R"({"children": [
        {"name": "back", "size": 1000, "hit": true},
        {"name": "bar", "size": [600, 20], "rotation": 45, "Button": {}},
        {"name": "scenery", "size": 1000},
        {"name": "hidden", "size": 1000, "hit": true, "active": false}]})");
    EXPECT_THAT(Raycast({640, 1060}), ElementsAre(root->Find("bar"), root->Find("back")));
    EXPECT_THAT(Raycast({640, 960}), ElementsAre(root->Find("back")));
    root->Find("bar")->SetRotation(0);
    EXPECT_EQ(Raycast({640, 960}).front(), root->Find("bar"));
}

// The button's child is hit first and the press bubbles up to the button, which keeps down and up
// from the list. A drag still goes on to the list and costs the button its click, though the
// finger ends at y 1000, inside the button's 810 to 1110. The release is signalled in both cases.
TEST(Pointer, EventsBubbleAndADragTakesTheFingerFromAButton) {
    TestEngine game;
    const auto list = game.Build(R"({"size": 1000, "children": [
        {"name": "button", "size": 300, "Button": {}, "children": [{"hit": true}]}]})");
    const auto listener = list->Add<Listener>();
    int clicks = 0, releases = 0;
    list->Find("button")->Get<Button>()->onClick.Connect(&game, [&] { ++clicks; });
    list->Find("button")->Get<Button>()->onRelease.Connect(&game, [&] { ++releases; });

    game.Tap({540, 960});
    game.Drag({540, 960}, {540, 1000}, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(std::exchange(listener->heard, ""), "begin drag end ");

    // At x 100 the finger is on the list but left of the button, which starts at 390, so the list
    // hears down and up as well.
    game.Drag({100, 960}, {100, 1000}, 1);
    EXPECT_EQ(listener->heard, "down begin drag up end ");
}

}  // namespace
}  // namespace tricklet
