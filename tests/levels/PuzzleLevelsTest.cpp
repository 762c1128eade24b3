#include "app/progress/UserDataManager.h"
#include "engine/Scene.h"
#include "engine/draw/Text.h"
#include "level/LevelBase.h"
#include "level/LevelManager.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

/// The real levels, played in an order of the test's own.
class PuzzleLevels : public TestGame {
protected:
    void Play(std::vector<std::string> order) {
        Boot();
        Step(2);
        Levels().UpdateLevelList({.norSort = std::move(order)});
        Levels().ShowLevel(1);
        Wait(1);
        ASSERT_TRUE(Levels().CurrentLevelBase());
    }

    static LevelManager& Levels() { return LevelManager::I(); }
    /// A node of the level that is being played.
    static Ref<Node> Piece(std::string_view path) {
        const Ref<Node> node = Levels().CurrentLevelBase()->GetNode().Find(path);
        EXPECT_TRUE(node) << path;
        return node;
    }
    static std::string TextOf(std::string_view path) {
        return Piece(path)->GetAllBelow<Text>().front()->PlainText();
    }

    void Tap(std::string_view path) {
        engine->Tap(Piece(path)->Position());
        Wait(0.3f);
    }
    /// Clicks the pictured mouse of level 72 over one of its buttons.
    void ClickWithTheMouse(std::string_view button) {
        const Vec2 start = Piece("mouse")->Position() - Vec2{0, 60};
        // The cursor goes twice as far as the finger.
        const Vec2 way = (Piece(button)->Position() - Piece("cursor")->Position()) / 2;
        engine->Drag(start, start + way, 20);
        Wait(0.3f);
        Tap("mouseButton");
        Wait(1);
    }
};

TEST_F(PuzzleLevels, TheMousesPreviousButtonGoesBackALevelButNotBeforeTheFirst) {
    Play({"72", "11"});
    const Ref<LevelBase> first = Levels().CurrentLevelBase();
    ClickWithTheMouse("previous");
    // Not even opened again.
    EXPECT_EQ(Levels().CurrentLevelBase(), first);
    EXPECT_TRUE(first);

    Levels().UpdateLevelList({.norSort = {"11", "72"}});
    Levels().ShowLevel(2);
    Wait(1);
    ASSERT_EQ(Levels().CurrentLevelName(), "72");
    ClickWithTheMouse("previous");
    EXPECT_EQ(Levels().CurrentLevelName(), "11");
    EXPECT_THAT(engine->TakeErrors(), testing::IsEmpty());
}

TEST_F(PuzzleLevels, AVideoHintIsEarnedByTheLevelThatAskedEvenWhenItHasBeenLeft) {
    Play({"80", "11"});
    // The player moves on before the host has answered.
    engine->Tap(Piece("hint")->Position());
    engine->Step(2);
    Levels().ShowLevel(2);
    for (int steps = 0; steps < 120 && Levels().CurrentLevelName() != "11"; ++steps) engine->Step();
    engine->Step(10);
    ASSERT_EQ(Levels().CurrentLevelName(), "11");
    Wait(2);
    EXPECT_EQ(UserDataManager::I().GetLvTipsStatus("80"), 1);
    EXPECT_EQ(UserDataManager::I().GetLvTipsStatus("11"), 0);
    const Ref<Kestrel::UIPanelBase> help = Panels().Find("HelpPanel");
    EXPECT_FALSE(help && help->IsShown());
    EXPECT_THAT(engine->TakeErrors(), testing::IsEmpty());
}

TEST_F(PuzzleLevels, AShyCreatureWithOnePlaceToRestStaysThere) {
    engine->AddContent("Assets/LevelRes/Normal/lone/lone.prefab", R"({
      "use": "Level/Frame",
      "Level_43": {"result": "fish", "resultImg": "fish", "anchors": ["spot"],
                   "sprites": ["Assets/LevelRes/Normal/43/fish.svg", "Assets/LevelRes/Normal/43/fish-puffed.svg"]},
      "set": {"content": {"children": [
        {"name": "spot", "at": [200, 100]},
        {"name": "fish", "Image": "Assets/LevelRes/Normal/43/fish.svg", "OperateCell": {}}
      ]}}})");
    Play({"lone", "11"});
    const Vec2 spot = Piece("spot")->Position();
    EXPECT_EQ(Piece("fish")->Position(), spot);
    Tap("fish");
    Wait(1);
    EXPECT_EQ(Piece("fish")->Position(), spot);
}

TEST_F(PuzzleLevels, ASequenceQuestionWithoutABarKeepsItsWordsAndTheList) {
    std::string table = Content::Read("Configs/Language-en.txt");
    const std::size_t line = table.find("level_info_66^");
    ASSERT_NE(line, std::string::npos);
    table.replace(line, table.find('\n', line) - line,
                  "level_info_66^Count the sheep in this order^Start with 1.^Asleep");
    engine->AddContent("Configs/Language-en.txt", table);
    Play({"66", "11"});
    ASSERT_EQ(Levels().CurrentLevelName(), "66");
    EXPECT_EQ(TextOf("question"), "Count the sheep in this order");
    EXPECT_EQ(TextOf("list"), "1, 6, 8, 2, 20, 17, 60, 33");
    EXPECT_THAT(engine->TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tricklet
