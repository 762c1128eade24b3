/*
 * Runs the falling balloons level with altered numbers, so that rare situations happen on purpose.
 * Play takes the level's real template, swaps pieces of its text, adds it under a new name and
 * starts it as the first level. The tests then count balloons by node name and by the picture they
 * show, step by step where timing matters.
 */
#include "engine/assets/Content.h"
#include "engine/draw/Image.h"
#include "level/LevelBase.h"
#include "level/LevelManager.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using testing::IsEmpty;

/// The water balloons over Grandpa, with a template that the test changes: the balloons all leave from
/// the right end of his walk, and he starts in the middle.
class FallingBalloons : public TestGame {
protected:
    void Play(const std::vector<std::pair<std::string, std::string>>& changes) {
        const std::string folder = "Assets/LevelRes/Game99/280/";
        std::string text = Content::Read(folder + "280.prefab");
        for (auto [from, to] : changes) {
            const std::size_t at = text.find(from);
            // A text that no longer stands in the template fails here; otherwise the test would
            // quietly run with the usual numbers.
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        // The copy lives in another folder, so paths starting with "./" are pointed back to the
        // original one. The offset of 1 skips the quote, and a replaced path no longer matches,
        // which lets the search continue from the same spot.
        for (std::size_t at = 0; (at = text.find("\"./", at)) != std::string::npos;)
            text.replace(at + 1, 2, folder);
        engine->AddContent(LevelManager::FolderOf(LevelType::normal, "balloons") + "balloons.prefab", text);
        Boot();
        Step(2);
        LevelManager::I().UpdateLevelList({.norSort = {"balloons", "11"}});
        LevelManager::I().ShowLevel(1);
        Wait(0.1f);
        ASSERT_TRUE(LevelManager::I().CurrentLevelBase());
    }
    static std::vector<Ref<Node>> Balloons() {
        std::vector<Ref<Node>> found;
        for (const Ref<Node>& node :
             LevelManager::I().CurrentLevelBase()->GetNode().Find("content")->Children()) {
            if (node->Name() == "boom") found.push_back(node);
        }
        return found;
    }
    // A burst balloon is known only by its picture, so this counts those showing the splash at
    // this moment, not all bursts so far.
    static int Splashed() {
        int count = 0;
        for (const Ref<Node>& balloon : Balloons()) {
            count += balloon->Get<Image>()->GetSprite().Address().ends_with("splash.svg") ? 1 : 0;
        }
        return count;
    }

    // Moves the left end of the drop range onto the right one, which leaves a single place to fall
    // from.
    const std::pair<std::string, std::string> fromTheRight{R"("manL": "dropL")", R"("manL": "dropR")"};
};

TEST_F(FallingBalloons, TwoBalloonsServeForEveryDrop) {
    // Two balloons at an interval of 0.1 seconds means that a drop is often due while both are
    // still in the air.
    Play({fromTheRight,
          {R"(["boom1", "boom2", "boom3", "boom4", "boom5", "boom6"])", R"(["boom1", "boom2"])"},
          {R"("downIntervalMin": 0.6, "downIntervalMax": 1.1)",
           R"("downIntervalMin": 0.1, "downIntervalMax": 0.1)"}});
    for (int step = 0; step < 8 * 60; ++step) {
        Step();
        int falling = 0;
        for (const Ref<Node>& balloon : Balloons()) falling += balloon->IsActive() ? 1 : 0;
        // Checked in every step, since a third balloon might appear only briefly. The level must
        // still be won within these 480 steps.
        ASSERT_LE(falling, 2);
    }
    EXPECT_THAT(engine->TakeErrors(), IsEmpty());
    EXPECT_TRUE(Panels().CheckPanelShow("WinPanel"));
}

TEST_F(FallingBalloons, BalloonsThatLandOnGrandpaTogetherBurstOnce) {
    // A balloon every step, all falling at one speed, in a column at the end of his walk.
    Play({fromTheRight,
          {R"("downSpeedMin": 1.2, "downSpeedMax": 1.7, "downIntervalMin": 0.6, "downIntervalMax": 1.1)",
           R"("downSpeedMin": 1.5, "downSpeedMax": 1.5, "downIntervalMin": 0, "downIntervalMax": 0)"}});
    const Ref<Node> grandpa = LevelManager::I().CurrentLevelBase()->GetNode().Find("grandpa");
    const Vec2 start = grandpa->Position();
    // Gives the balloons time to form the column before he walks under it.
    Wait(1.5f);
    // In one step he walks into the middle of the column.
    engine->Down(start);
    engine->Move(start + Vec2{1000, 0});
    Step();
    // Several balloons touch him in this one step, but only the first may burst: each further one
    // could start the level again.
    EXPECT_EQ(Splashed(), 1);
    engine->Up();
    Wait(2);
    EXPECT_EQ(Splashed(), 0) << "the level started again";
    EXPECT_THAT(engine->TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace tricklet
