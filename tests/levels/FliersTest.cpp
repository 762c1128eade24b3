#include "level/actors/SpecialLevelScene.h"
#include "levels/kit/Fliers.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

/// Balls in a world box from -5 to 5 each way, aimed from its edges.
class FliersTest : public testing::Test, public TestEngine {
protected:
    Ref<SpecialLevelScene> scene = SpecialLevelScene::Create(
        Template::Parse(R"({"SpecialLevelScene": {}, "children": []})", "scene.prefab"));
    Fliers fliers{Template::Parse(R"({"name": "enemy", "size": 0.5, "Body": {"gravityScale": 0},
        "CircleCollider": {"trigger": true}, "BallController": {}})",
                                  "ball.prefab")};
    SceneBorder border{.left = -5, .right = 5, .top = 5, .bottom = -5};
    int gone = 0;

    Ref<BallController> Spawn(Vec2 at, Vec2 target) {
        return fliers.Spawn(scene->GetNode(), &scene->GetNode(), at, target, 0.5f, 10);
    }
    void Sweep() {
        fliers.Sweep(border, [this](const Ref<BallController>&) {
            ++gone;
            return true;
        });
    }
};

TEST_F(FliersTest, OnlyALaunchedBallCanLeave) {
    // Just past the edge, as a point on it may come out of the scene's transform.
    Spawn({5.0001f, 0}, {20, 0});
    for (int step = 0; step < 20; ++step) {
        Sweep();
        Step();
    }
    EXPECT_EQ(gone, 0) << "growing in";
    Wait(0.4f);
    Sweep();
    EXPECT_EQ(gone, 1);
    Wait(0.5f);
    Sweep();
    EXPECT_EQ(gone, 1) << "back in the pool";
}

TEST_F(FliersTest, APassIsJudgedAsTheBallDrawsLevelWithItsTarget) {
    struct Case {
        float missBy, within;
        /// Of the target along the ball's way, a step.
        float targetSpeed;
        int cues;
    };
    for (const Case& c : {Case{0.8f, 1, 0, 1}, Case{0.8f, 0.5f, 0, 0},
                          // Running ahead of the ball, faster than it: it never draws level.
                          Case{0.8f, 1, 0.3f, 0}}) {
        int cues = 0;
        Vec2 target{-2, 0};
        Spawn({-5, c.missBy}, {0, c.missBy});
        for (int step = 0; step < 90; ++step) {
            fliers.WatchPasses(target, c.within, [&] { ++cues; });
            if (step > 30) target.x += c.targetSpeed;
            Step();
        }
        EXPECT_EQ(cues, c.cues) << c.missBy << " " << c.within << " " << c.targetSpeed;
        fliers.Clear();
    }
}

}  // namespace
}  // namespace tricklet
