/*
 * Drives game actors through a stepped engine and checks where they end up and what they report.
 * BuildScene parses one small level with a hero, a ball, a trigger coin and a plant that serves as
 * ground, and the first three tests work on it. Hold presses a button before each step, while Wait
 * just lets time pass. The last test builds its own node to check hurt effects that overlap.
 * Positions are mostly compared with a tolerance, since the motion advances in steps.
 */
#include <gmock/gmock.h>

#include "level/actors/HurtCurve.h"
#include "level/actors/Level_35_Trigger.h"
#include "level/actors/RabbitCollision.h"
#include "level/actors/SpecialLevelScene.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

using testing::ElementsAre;

class ActorsTest : public testing::Test, public TestEngine {
protected:
    /// The ground's top is at the world's y = 0.
    static Ref<SpecialLevelScene> BuildScene() {
        return SpecialLevelScene::Create(Template::Parse(R"({
            "SpecialLevelScene": {"_RabitCtrl": "hero", "_BallCtrl": "ball", "_Bottles": ["plant"]},
            "children": [
                {"name": "plant", "layer": "Water", "at": [0, -3], "size": [40, 2], "BoxCollider": {}},
                {"name": "coin", "at": [6, -1], "size": 1, "CircleCollider": {"trigger": true}},
                {"name": "ball", "at": [-9, 9], "size": 1, "Body": {"gravityScale": 0}, "CircleCollider": {},
                 "BallController": {"speed": 3}, "Level_35_Trigger": {}},
                {"name": "hero", "at": [0, 2], "size": 2, "Body": {"fixedRotation": true, "gravityScale": 2},
                 "BoxCollider": {"bevel": 0.2}, "RabbitCollision": {},
                 "RabbitController": {"xspeed": 4, "yspeed": 8, "hRay": 0.05, "rayAnL": "left", "rayAnR": "right"},
                 "Animator": {},
                 "children": [{"name": "left", "at": [-1, -1]}, {"name": "right", "at": [1, -1]}]}]})",
                                                         "scene.prefab"));
    }
    // Calls the button once before each step, the way a held key acts. The step count is rounded,
    // so a float product just under a whole number loses no step.
    void Hold(float seconds, const std::function<void()>& button) {
        for (int step = 0; step < std::lround(seconds * Time::kStepsPerSecond); ++step) {
            button();
            Step();
        }
    }
};

TEST_F(ActorsTest, AFigureLandsRunsAndJumps) {
    const Ref<RabbitController> hero = BuildScene()->RabitCtrl;
    const Ref<Animator> animator = hero->Get<Animator>();
    std::vector<std::string> met;
    hero->Get<RabbitCollision>()->TriggetAction.Connect(
        this, [&](const std::string& name) { met.push_back(name); });
    // Switching the coin off on contact keeps the way back from meeting it again, so `met` lists
    // it once.
    hero->Get<RabbitCollision>()->TriggerGo.Connect(this, [](Ref<Node> coin) { coin->SetActive(false); });

    Hold(0.2f, [&] { hero->Jump(); });
    EXPECT_LT(hero->Position().y, 2) << "there is no jumping in mid-air";
    Wait(1);
    EXPECT_NEAR(hero->Position().y, 0.5, 0.02);

    Hold(1, [&] { hero->MoveRight(); });
    // At an xspeed of 4, one second to the right covers about 4 units, and the next second brings
    // the hero back to 0.
    EXPECT_NEAR(hero->Position().x, 4, 0.2);
    Hold(1, [&] { hero->MoveLeft(); });
    EXPECT_NEAR(hero->Position().x, 0, 0.1);
    // Facing left is done by mirroring the node, so its x scale turns negative.
    EXPECT_EQ(hero->Scale().x, -1);
    EXPECT_TRUE(animator->GetBool("Run"));
    EXPECT_THAT(met, ElementsAre("plant", "coin"));

    hero->Release();
    hero->ResetRig();
    Hold(0.2f, [&] { hero->Jump(); });
    EXPECT_TRUE(animator->GetBool("Jump"));
    Hold(0.25f, [&] { hero->Jump(); });
    // The height of a throw is v² / 2a. With yspeed 8 and gravity doubled by gravityScale, that is
    // 64 / (4 * kGravity) above the resting height of 0.5. The tolerance is wide because the
    // moment of reading only has to be near the top.
    EXPECT_NEAR(hero->Position().y, 0.5 + 8 * 8 / (4 * Body::kGravity), 0.15);
    Wait(1);
    EXPECT_FALSE(animator->GetBool("Jump") || animator->GetBool("Run"));
    EXPECT_TRUE(hero->canJump);
    // The second "plant" comes from landing after the jump.
    EXPECT_THAT(met, ElementsAre("plant", "coin", "plant"));
}

TEST_F(ActorsTest, GroundNeedsBothItsNameAndItsLayer) {
    // Each pair spoils one condition and keeps the other: first the right name without the layer,
    // then the right layer under another name.
    for (const auto& [name, layer] : {std::pair("plant", ""), {"rock", "Water"}}) {
        const auto scene = BuildScene();
        scene->Bottles[0]->SetName(name);
        scene->Bottles[0]->layer = layer;
        Wait(1);
        EXPECT_FALSE(scene->RabitCtrl->canJump) << name;
        // The scene is removed so that its ground cannot hold up the hero of the next round.
        scene->GetNode().Destroy();
    }
}

TEST_F(ActorsTest, ABallReportsTriggersUntilItsListenersAreCleared) {
    const Ref<BallController> ball = BuildScene()->BallCtrl;
    std::vector<std::string> met;
    ball->Get<Level_35_Trigger>()->TriggetAction.Connect(
        this, [&](const std::string& name) { met.push_back(name); });
    // Both shots take the same path past the coin. The listeners are cleared after the first, so
    // the second must add nothing to `met`.
    for (int shot = 0; shot < 2; ++shot) {
        ball->SetPosition({9, 0.5f});
        ball->Spit({-2, 0});
        Wait(1);
        // A direction of -2 at speed 3 makes -6 units a second, which takes the ball from 9 to 3.
        EXPECT_NEAR(ball->Position().x, 3, 0.01);
        ball->Get<Level_35_Trigger>()->ClearAction();
    }
    EXPECT_THAT(met, ElementsAre("coin"));
}

TEST_F(ActorsTest, OverlappingHitsAndARestartLeaveEverythingAsItWas) {
    const Ref<Node> level = Build(R"({"HurtCurve": {"damageTextObj": {"Text": ""}, "dirtImg": "dirt"},
        "children": [{"name": "content"}, {"name": "dirt", "Image": {}}]})");
    const Ref<HurtCurve> hurt = level->Get<HurtCurve>();
    const Ref<Node> content = level->Find("content");
    const Vec2 home = content->Position();
    const auto hit = [&] { hurt->SpawnDamText(content, {0, 0}, {0, 100}, 3, 9999, 0.7f, 0.2f, 0.8f, 0.8f); };

    hurt->Init(content);
    hit();
    const Ref<Text> label = content->Child(0)->Get<Text>();
    EXPECT_EQ(label->GetText(), "-9999");
    EXPECT_FLOAT_EQ(level->Find("dirt")->Get<Image>()->GetColor().a, 0.7f);
    Wait(0.1f);
    EXPECT_GT(Distance(content->Position(), home), 20);
    // The content is off its place here because of the first hit. Starting again must not take
    // this shifted position for its home, which the comparison with `home` below checks.
    hurt->Init(content);
    hit();
    Wait(0.65f);
    // The first label is 0.75 seconds old at this point and still showing. After the next wait it
    // is 0.95 seconds old and must be gone.
    EXPECT_TRUE(label->IsActive());
    Wait(0.2f);
    EXPECT_FALSE(label->IsActive());
    EXPECT_EQ(content->Position(), home);
    EXPECT_EQ(level->Find("dirt")->Get<Image>()->GetColor().a, 0);
    hit();
    // The two overlapping hits needed a label each. The third hit comes when these are free, so
    // the count stays at 2.
    EXPECT_EQ(content->ChildCount(), 2) << "labels are reused";
}

}  // namespace
}  // namespace tricklet
