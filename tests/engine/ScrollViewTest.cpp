/*
 * Checks how a scroll view answers a finger, the wheel and calls from code, by reading where its
 * content ends up. The fixture is itself the engine: that base is constructed before the members
 * build the scene, and the constructor then connects a click counter and a position recorder. The
 * tests feed in input, let simulated time pass and read the content's offset, which runs from 0 at
 * the top to 3000 - 600 = 2400 at the bottom.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

/// A viewport of 600 by 600 in the middle of the screen, over five buttons that are 600 high.
class ScrollViewTest : public testing::Test, public TestEngine {
protected:
    ScrollViewTest() {
        for (const Ref<Button>& button : content->GetAllBelow<Button>()) {
            button->onClick.Connect(this, [this] { ++clicks; });
        }
        view->onValueChanged.Connect(this, [this](Vec2 position) { reported = position.y; });
        Step();
    }

    float Scrolled() const { return content->AnchoredPosition().y; }
    // Compares the scene's revision across ten steps, so a slow drift counts as movement too.
    bool IsStill() {
        const auto revision = Scene::I().Revision();
        Step(10);
        return Scene::I().Revision() == revision;
    }
    // Leaves the finger down, so the caller has to lift it. The first 20 units only start the
    // drag: Pull(240) moves the content by 240 although the finger rises 260. The 70 sideways lie
    // off the view's axis.
    void Pull(float way) {
        Down(middle);
        Move(middle + Vec2{0, 20});
        Move(middle + Vec2{70, 20 + way});
    }

    const Vec2 middle{540, 960};
    const Ref<ScrollView> view = Build(R"({"size": 600, "ScrollView": "content", "children": [
        {"name": "content", "anchor": "top", "pivot": "top", "size": 600, "SizeFitter": "height",
         "VerticalLayout": {}, "children": [
            {"size": 600, "Button": {}}, {"size": 600, "Button": {}}, {"size": 600, "Button": {}},
            {"size": 600, "Button": {}}, {"size": 600, "Button": {}}]}]})")
                                     ->Get<ScrollView>();
    // Has to be declared after view, which its initializer reads.
    const Ref<Node> content = view->Content();
    int clicks = 0;
    float reported = -1;
};

TEST_F(ScrollViewTest, FollowsAFingerAlongItsAxisWithoutClicking) {
    Pull(240);
    Wait(0.5f);
    Up();
    Wait(1);
    EXPECT_EQ(content->AnchoredPosition(), (Vec2{0, 240})) << "a finger that has stopped throws nothing";
    // The top reports 1, and the value falls as the list scrolls: 1 - 240 / 2400 = 0.9.
    EXPECT_FLOAT_EQ(reported, 0.9f);
    EXPECT_EQ(clicks, 0);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, AThrowCoastsToAFullStopUnlessItIsCaught) {
    Drag(middle, middle + Vec2{0, 250});
    Wait(4);
    EXPECT_GT(Scrolled(), 700);
    EXPECT_TRUE(IsStill());

    Drag(middle, middle + Vec2{0, 250});
    Down(middle);
    EXPECT_TRUE(IsStill());
    Up();
    EXPECT_EQ(clicks, 0) << "the finger that stops the list chooses nothing";
}

TEST_F(ScrollViewTest, EdgesGiveAndSpringBack) {
    Pull(-400);
    // Beyond the edge the content follows only in part: a pull of 400 must show as more than 50
    // and less than 250.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -250);
    Up();
    Wait(1);
    EXPECT_NEAR(Scrolled(), 0, 0.02f);
    EXPECT_TRUE(IsStill());

    view->SetVelocity({0, 9000});
    Wait(2);
    EXPECT_NEAR(Scrolled(), 2400, 0.02f);
    EXPECT_TRUE(IsStill());
}

TEST_F(ScrollViewTest, PositionsCountTheLatestContent) {
    content->CreateChild("late");
    view->ScrollToBottom();
    // The new child adds 100, so the end is 3100 - 600 = 2500. No step has run since it was
    // created, so the call itself must bring the layout up to date.
    EXPECT_EQ(Scrolled(), 2500);
    view->Reveal(content->Child(1));
    EXPECT_EQ(Scrolled(), 600);

    for (const Ref<Node>& child : content->Children()) child->SetActive(child->Name() == "late");
    Wait(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.02f) << "short content rests at its pivot's end";
}

TEST_F(ScrollViewTest, TheWheelScrollsWhatIsUnderTheMouseUpToTheEdges) {
    Input::I().Scroll({10, 10}, {0, -1});
    // Two notches give 360, or 180 each. The scroll at {10, 10} misses the view, which starts at x
    // 240; had it counted, the result would be 540.
    Input::I().Scroll(middle, {0, -2});
    Wait(0.5f);
    EXPECT_NEAR(Scrolled(), 360, 0.1f);
    // Nine notches back are worth 1620, far past the top, yet the list has to end at 0.
    Input::I().Scroll(middle, {0, 9});
    Wait(0.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);
    EXPECT_TRUE(IsStill());
}

TEST_F(ScrollViewTest, ARigidSidewaysViewStopsDeadAtItsEnd) {
    const Ref<Node> strip = Build(R"({"size": 600,
        "ScrollView": {"content": "strip", "horizontal": true, "vertical": false, "elastic": false},
        "children": [{"name": "strip", "anchor": "left", "pivot": "left", "size": [900, 2000]}]})")
                                ->Child(0);
    Drag(middle, middle + Vec2{-200, 100});
    // The limit is 600 - 900 = -300. It is checked at each of the 60 steps, since an overshoot
    // that sprang back would not show at the end.
    for (int i = 0; i < 60; ++i, Step()) ASSERT_GE(strip->AnchoredPosition().x, -300.01f);
    EXPECT_LT(Distance(strip->AnchoredPosition(), {-300, 0}), 0.02f);
}

}  // namespace
}  // namespace tricklet
