/*
 * Loads a level that has no solution, handles its one piece in several ways, and checks that it
 * neither wins, moves on nor logs an error.
 */
#include "level/LevelBase.h"
#include "level/LevelManager.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

/// The level that stands in no list, since there is nothing to solve in it.
class EmptyLevel : public TestGame {};

TEST_F(EmptyLevel, BuildsAndNeverWins) {
    engine->AddContent(LevelManager::FolderOf(LevelType::normal, "1164") + "1164.prefab", R"({
      "use": "Level/Frame", "Level_1164": {},
      "set": {"content": {"children": [{"name": "thing", "at": [0, -200], "size": 300, "OperateCell": true,
                                        "Image": "props/coin.svg"}]}}
    })");
    Boot();
    Step(2);
    // A second level follows in the list, so a win would have somewhere to lead.
    LevelManager::I().UpdateLevelList({.norSort = {"1164", "11"}});
    LevelManager::I().ShowLevel(1);
    Wait(1);
    ASSERT_TRUE(LevelManager::I().CurrentLevelBase());
    EXPECT_EQ(LevelManager::I().CurrentLevelName(), "1164");

    const Ref<Node> thing = LevelManager::I().CurrentLevelBase()->GetNode().Find("thing");
    ASSERT_TRUE(thing);
    engine->Tap(thing->Position());
    engine->Drag(thing->Position(), thing->Position() + Vec2{200, 300}, 20);
    // The thing is 300 wide and reaches 150 from its centre, so a tap 300 to the left lands beside
    // it.
    engine->Tap(thing->Position() + Vec2{-300, 0});
    Wait(5);

    // Find may come back empty if the panel was not created, which counts as not won just as a
    // hidden panel does.
    const Ref<Kestrel::UIPanelBase> won = Panels().Find("WinPanel");
    EXPECT_FALSE(won && won->IsShown());
    EXPECT_EQ(LevelManager::I().CurrentLevelName(), "1164");
    EXPECT_THAT(engine->TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tricklet
