/*
 * Checks how keyframe clips move a node's properties, alone, in an Animator's states and in a
 * ClipPlayer's queue. The tests build a node from JSON, let engine time pass with Wait or Step and
 * read the pose back. A second is 60 steps, which ties the lengths in the JSON to the step numbers
 * that the ClipPlayer test expects.
 */
#include <gmock/gmock.h>

#include "engine/draw/Image.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ClipListener : Component {
    void Bind(Fields& f) override {
        // The clip event `"end": "Ping"` arrives here, so pings counts how often that clip reached
        // its end.
        f.Handler("Ping", [this] { ++pings; });
    }
    int pings = 0;
};

class ClipTest : public testing::Test, public TestEngine {};

TEST_F(ClipTest, TracksPoseTheirNodesAndAnEndedClipDrawsNoMoreFrames) {
    const Ref<Node> node = Build(R"({
        "Animator": {"once": {"seconds": 1, "ease": "Linear", "scale": [0, [2, 4]], "arm.x": {"0": 0, "0.5 InQuad": 100},
                              "arm.color": ["#000000", "#FF0000"], "arm.active": [true, false],
                              "arm.sprite": ["UI/tick.svg", "UI/cross.svg", "UI/ring.svg"]}},
        "children": [{"name": "arm", "Image": {}}]})");
    const Ref<Image> arm = node->Find("arm")->Get<Image>();
    EXPECT_EQ(node->Scale(), Vec2{}) << "the first pose is there before any step";
    // A quarter in, scale.y is 4 * 0.25 = 1. The arm is halfway to its key at 0.5, which InQuad
    // turns into 0.5 * 0.5 = 0.25 of 100, so x is 25.
    Wait(0.25f);
    EXPECT_NEAR(node->Scale().y, 1, 0.01);
    EXPECT_NEAR(arm->AnchoredPosition().x, 25, 0.1);
    EXPECT_NEAR(arm->GetColor().r, 0.25, 0.01);
    EXPECT_TRUE(arm->IsActive());
    // Values that cannot be blended share the time equally: at 0.5 the second of two has begun,
    // and of three the middle one shows.
    Wait(0.25f);
    EXPECT_EQ(arm->GetSprite().Address(), "UI/cross.svg");
    EXPECT_FALSE(arm->IsActive());

    Wait(0.5f);
    EXPECT_EQ(node->Scale(), (Vec2{2, 4}));
    const auto revision = Scene::I().Revision();
    Wait(1);
    EXPECT_EQ(Scene::I().Revision(), revision);
}

TEST_F(ClipTest, ASharedRelativeLoopFollowsItsNodeWithoutDrifting) {
    AddContent("bob.clip", R"({"seconds": 9, "relative": true, "y": [0, 10, 0], "scale": [1, 2, 1]})");
    const Ref<Node> node =
        Build(R"({"at": [0, 50], "scale": [-1, 1], "Animator": {"loop": {"use": "bob", "seconds": 1}}})");
    // After twenty loops and a half the offset is at its top, so y is 50 + 10 = 60, and the scale
    // of 2 multiplies the node's own -1.
    Wait(20.5f);
    EXPECT_NEAR(node->AnchoredPosition().y, 60, 0.01);
    EXPECT_NEAR(node->Scale().x, -2, 0.01);
    // Set in mid-loop, 300 becomes the new place to move from: half a second later the offset is
    // back at 0 and y is 300.
    node->SetAnchoredPosition({0, 300});
    Wait(0.5f);
    EXPECT_NEAR(node->AnchoredPosition().y, 300, 0.01);
}

TEST_F(ClipTest, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {{R"({"leg.x": 1})", "no \"leg\""},
                                                         {R"({"spin": 1})", "\"spin\""},
                                                         {R"({"x": [0, 1]})", "seconds"},
                                                         {R"({"seconds": 1, "x": {"2": 1}})", "seconds"},
                                                         {R"({"x": {"0 Fast": 1}})", "not an ease"},
                                                         {R"({"x": {"soon": 1}})", "not a time"},
                                                         {R"({"fill": 1})", "needs an Image"},
                                                         {R"("nowhere")", "nowhere.clip"}};
    for (const auto& [clip, why] : cases) {
        const std::string source = std::string("{\n\"Animator\": {\"loop\": ") + clip + "}}";
        EXPECT_THAT([&] { Build(source); }, testing::ThrowsMessage<Error>(
                                                testing::AllOf(HasSubstr("test.prefab:2"), HasSubstr(why))));
    }
}

TEST_F(ClipTest, AnimatorLatchesTriggersFreezesAndRestarts) {
    const Ref<Node> node = Build(R"({"Animator": {
        "states": {"show": {"seconds": 0.5, "x": [0, 100], "events": {"end": "Ping"}}, "hide": {"seconds": 0.5, "opacity": [1, 0]}},
        "transitions": [{"from": "idle", "to": "show", "on": "Show"}, {"from": "show", "to": "hide", "on": "Hide", "atEnd": true},
                        {"from": "hide", "to": "idle", "atEnd": true}]}})");
    const Ref<Animator> animator = node->Get<Animator>();
    const Ref<ClipListener> listener = node->Add<ClipListener>();
    // Hide has no transition from idle, so it is kept while Show is taken, and leads on to hide
    // once show has ended.
    animator->SetTrigger("Hide");
    animator->SetTrigger("Show");
    Wait(0.25f);
    animator->SetEnabled(false);
    Wait(1);
    EXPECT_NEAR(node->AnchoredPosition().x, 50, 0.1);
    animator->SetEnabled(true);
    Wait(0.25f);
    EXPECT_EQ(listener->pings, 1);
    EXPECT_EQ(animator->State(), "hide");
    EXPECT_EQ(node->AnchoredPosition().x, 0) << "what this state does not move is at rest";

    Wait(0.25f);
    // Switching the node off and on drops this trigger and puts the animator back in idle at full
    // opacity, though hide was only half done.
    animator->SetTrigger("Show");
    node->SetActive(false);
    node->SetActive(true);
    Wait(1);
    EXPECT_EQ(animator->State(), "idle");
    EXPECT_EQ(node->Opacity(), 1);
    EXPECT_EQ(listener->pings, 1);
}

TEST_F(ClipTest, ASwitchSlidesExceptWhenItAppears) {
    const Ref<Node> node = Build(R"({"Animator": {"start": "off",
        "states": {"off": {"blend": 0.2, "x": -40}, "on": {"blend": 0.2, "x": 40}},
        "transitions": [{"to": "on", "if": {"Open": true}}, {"to": "off", "if": {"Open": false}}]}})");
    node->Get<Animator>()->SetBool("Open", true);
    Step();
    EXPECT_EQ(node->AnchoredPosition().x, 40);
    node->Get<Animator>()->SetBool("Open", false);
    // Half of the 0.2 seconds covers three quarters of the way, 40 - 0.75 * 80 = -20, so the blend
    // slows towards its end.
    Wait(0.1f);
    EXPECT_NEAR(node->AnchoredPosition().x, -20, 0.1);
    Wait(0.2f);
    EXPECT_EQ(node->AnchoredPosition().x, -40);
}

TEST_F(ClipTest, PlayerQueuesLoopsAndDropsTheCallbackOfAReplacedClip) {
    const Ref<ClipPlayer> player = Build(R"({"ClipPlayer": {"loop": "idle",
        "clips": {"idle": {"seconds": 0.5, "y": [0, 5, 0]}, "laugh": {"seconds": 0.2, "x": [0, 9]}}}})")
                                       ->Get<ClipPlayer>();
    std::vector<std::string> ends;
    player->onComplete.Connect(
        this, [&](const std::string& clip) { ends.push_back(fmt::format("{}@{}", clip, Time::Steps())); });
    // The queued clip waits for the loop's round to end at step 30 and takes 12 steps, to 42; the
    // idle after it ends at 72 and 102. The callback comes before onComplete.
    player->Queue("laugh", {this, [&] { ends.emplace_back("callback"); }});
    player->QueueLoop("idle");
    Step(105);
    EXPECT_THAT(ends, ElementsAre("idle@30", "callback", "laugh@42", "idle@72", "idle@102"));

    ends.clear();
    player->Play("idle", {this, [&] { ends.emplace_back("replaced"); }});
    // Started at step 105, laugh ends at 117. The idle it replaces reports no end, and with
    // nothing queued the node stays in the last pose, at x 9.
    player->Play("laugh");
    Wait(2);
    EXPECT_THAT(ends, ElementsAre("laugh@117"));
    EXPECT_EQ(player->AnchoredPosition(), (Vec2{9, 0}));
    EXPECT_THROW(player->Play("dance"), Error);
}

}  // namespace
}  // namespace tricklet
