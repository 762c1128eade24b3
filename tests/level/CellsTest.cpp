/*
 * Plays through single pieces of the levels, such as holes, grid cells, frames, ants and
 * demonstrations, and checks what they show, report and do over time. Make builds a piece from its
 * real prefab, and the tests then drive it by calls or taps and let time pass between checks.
 * Pieces that need no level stand alone on the canvas, while the frame and the ants need a booted
 * game around them. The waits are chosen to fall on either side of a change, so altering a
 * duration in a piece can upset them.
 */
#include "LevelFixture.h"
#include "app/Common.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "level/cells/AntCell.h"
#include "level/cells/FillBoxLimit.h"
#include "level/cells/FillCell.h"
#include "level/cells/FrameCell.h"
#include "level/cells/Hen.h"
#include "level/cells/Hole.h"
#include "level/cells/NumsCell.h"
#include "level/help/LevelHelp.h"

namespace tricklet {
namespace {

using testing::ElementsAre;

class CellsTest : public LevelFixture {
protected:
    template <class T>
    static Ref<T> Make(const std::string& address) {
        return TestEngine::Build(R"({"use": "Level/)" + address + "\"}")->Get<T>();
    }
    static std::string TextOf(Ref<Node> root, std::string_view name) {
        return root->Find(name)->Get<Text>()->GetText();
    }
};

TEST_F(CellsTest, ACreatureCanBeHitOnlyWhileItIsUp) {
    const auto hole = Make<Hole>("cells/Hole");
    const Ref<Node> mole = TestEngine::Build(R"({"size": 220, "OperateCell": {}})");
    // Exactly one hit is wanted, so a creature that turned up twice under the finger would fail as
    // well.
    const auto canBeHit = [&] { return std::ranges::count(Raycast(mole->Position()), mole) == 1; };
    int gone = 0;
    hole->ChildOutAction = {hole, [&] { ++gone; }};

    // The hole is still empty, so this call must not report a creature as gone. The count is
    // checked to be zero further down.
    hole->HoleOut();
    hole->InHole(mole);
    // The creature is still out of reach after 0.25 seconds and can be hit by 0.35. On the way out
    // it is already out of reach, and reported, after 0.25.
    Wait(0.25f);
    EXPECT_FALSE(canBeHit());
    Wait(0.1f);
    EXPECT_TRUE(canBeHit());
    EXPECT_EQ(gone, 0);

    hole->HoleOut();
    Wait(0.25f);
    EXPECT_FALSE(canBeHit());
    EXPECT_EQ(gone, 1);
}

TEST_F(CellsTest, ChicksRunFromTheHenToTheirPlaces) {
    const auto hen = Make<Hen>("cells/Hen");
    const Ref<Node> first = TestEngine::Build("{}"),
                    second = TestEngine::Build(R"({"active": false, "at": [9, 9]})");
    hen->ChickOut({first, second});
    EXPECT_TRUE(second->IsActive());
    // An inactive chick is switched on and moved from (9, 9) to the hen at once. The run then
    // takes it to the place that matches its position in the list.
    EXPECT_EQ(second->Position(), hen->Position());
    Wait(0.35f);
    EXPECT_LT(Distance(second->Position(), Find("chickPlace2")->Position()), 0.1f);
}

TEST_F(CellsTest, GridCellsShowAndReportTheirValues) {
    const auto cell = Make<FillCell>("cells/FillCell");
    std::vector<int> reports;
    cell->index = 7;
    cell->Init(0);
    cell->ChangeValueActionInt.Connect(cell, [&](int change) { reports.push_back(change); });
    const Color empty = cell->Get<Image>()->GetColor();
    Step();
    engine->Tap(cell->Position());
    EXPECT_NE(cell->Get<Image>()->GetColor(), empty);
    engine->Tap(cell->Position());
    EXPECT_EQ(cell->Get<Image>()->GetColor(), empty);
    // A filled cell reports its index and a cleared one the negative of it, so a listener can tell
    // both the cell and the direction from one number.
    EXPECT_THAT(reports, ElementsAre(7, -7));

    for (const auto& [address, text] : {std::pair{"cells/RowClue", "1  3"}, {"cells/ColumnClue", "1\n3"}}) {
        const auto clue = Make<FillBoxLimit>(address);
        clue->Init({}, {1, 3});
        EXPECT_EQ(TextOf(clue, "runs"), text);
    }

    const auto number = Make<NumsCell>("cells/NumsCell");
    number->UpdateText(12);
    EXPECT_EQ(TextOf(number, "number"), "12");
    EXPECT_TRUE(Find("disc")->IsActive());
    number->UpdateText(0);
    EXPECT_FALSE(Find("disc")->IsActive() || Find("number")->IsActive());
}

TEST_F(CellsTest, TheFrameTellsItsWishAndStaysLitOnceWon) {
    AddLevel("x_7", R"({"name": "toy", "at": [0, -400], "OperateCell": true},
        {"name": "frame", "use": "Level/cells/FrameCell", "FrameCell": {"ctrlCells": ["toy"], "ctrlScales": [0.5]}})");
    engine->AddContent("Configs/en-sort.json", R"({"norSort": ["x_7"]})");
    // The row is put ahead of the real texts under a header line of its own. The frame in level
    // x_7 shows the row whose key ends in 6, one less than the level's number.
    engine->AddContent("Configs/Language-en.txt",
                       "header\nxmas2020_target_6^A sledge^^\n" + Content::Read("Configs/Language-en.txt"));
    Boot();
    Step(2);
    const auto frame = Find("frame")->Get<FrameCell>();
    frame->Init();
    EXPECT_EQ(TextOf(frame, "wish"), "A sledge");
    // Cells and scales are paired by their position in the two lists. A cell that is not listed,
    // such as the frame itself, has no scale.
    EXPECT_EQ(frame->GetCellScale(Find("toy")->Get<OperateCell>()), 0.5f);
    EXPECT_EQ(frame->GetCellScale(frame->Get<OperateCell>()), std::nullopt);

    // A tap gives the bubble its two seconds again.
    Wait(1.5f);
    // Tap also waits half a second. The next check therefore comes 1.5 seconds after the tap but 3
    // after Init, when the bubble would be gone without the tap. The check after that comes 2.5
    // seconds after the tap.
    Tap("frame");
    Wait(1);
    EXPECT_EQ(Find("frame/bubble")->Scale().x, -1);
    Wait(1);
    EXPECT_EQ(Find("frame/bubble")->Scale().x, 0);

    frame->Win();
    // Losing the focus would otherwise take the lit colour away. After a win it must stay.
    frame->Focus(false);
    EXPECT_TRUE(Find("found")->IsActive());
    EXPECT_EQ(frame->Get<Image>()->GetColor(), Common::Frame_Color_Focus);
}

TEST_F(CellsTest, AntsLeavePastTheSidesButAtTheQuestion) {
    Play();
    std::vector<std::string> met;
    // The ant is switched off when it asks to be taken away, so the position returned is the place
    // where it left, in world units.
    const auto walk = [&](float degrees) {
        const auto ant = Make<AntCell>("cells/AntCell");
        ant->SetRotation(degrees);
        ant->TriigerEnter = {ant, [&](Ref<AntCell>, const std::string& name) { met.push_back(name); }};
        ant->PushCall = {ant, [](Ref<AntCell> gone) { gone->SetActive(false); }};
        ant->Show();
        Wait(6);
        return ant->Position();
    };
    EXPECT_NEAR(walk(0).x, 1080 + 200, 3);
    EXPECT_THAT(met, ElementsAre("Right"));
    // At 90 degrees the ant walks up the screen and leaves at the border below the question, not
    // at the edge of the screen.
    EXPECT_NEAR(walk(90).y, AskPlayPanel<PlayBorders>(PlayQuery::Borders)->underQuestion->Position().y, 3);
}

TEST_F(CellsTest, WordsFlyFromTheirSentenceToTheMiddle) {
    TestEngine::Build(R"({"use": "Level/cells/TextMoveHelper", "TextMoveHelper": {"a": "시를"},
                          "set": {"sentence": {"Text": {"text": "몇 시를 가리키나요"}}}})");
    engine->Tap(Find("test/label")->WorldBounds().Centre());
    // The two syllables looked for follow "몇" and a blank, so they start at character 2 and are
    // two long. The flyer must start from the middle of that pair.
    const Vec2 start =
        Find("sentence")->ToWorld().Point(Find("sentence")->Get<Text>()->CharacterBounds(2, 2).Centre());
    EXPECT_LT(Distance(Find("flyer")->Position(), start), 0.1f);
    Wait(10);
    EXPECT_LT(Distance(Find("flyer")->Position(), {540, 960}), 0.1f);
}

TEST_F(CellsTest, TheCardDemonstrationCountsSweepsAndStartsOver) {
    const auto help = Make<LevelHelp>("help/CardSweep");
    // Swept cards are counted by where they lie and not by whether they exist: one that has moved
    // outside the help's rectangle is off the table.
    const auto cardsOnTable = [&] {
        return std::ranges::count_if(help->GetNode().GetAllBelow<Button>(), [&](Ref<Button> card) {
            return help->GetNode().Contains(card->Position());
        });
    };
    help->GetWH(1);
    // A pass lasts about 4.05 seconds: the count is up at 1.3, the table is empty at 3.9, and a
    // new pass has begun shortly after. The second round shows that count and cards come back by
    // themselves.
    for (int pass = 0; pass < 2; ++pass) {
        Wait(1.3f);
        EXPECT_EQ(TextOf(help, "count"), "3");
        EXPECT_EQ(cardsOnTable(), 6);
        Wait(2.6f);
        EXPECT_EQ(cardsOnTable(), 0);
        Wait(0.15f);
    }
    Wait(3);
    // This falls three seconds into the third pass. Starting again has to put the six cards and
    // the zero back at once, without waiting for the pass to end.
    help->GetWH(1);
    EXPECT_EQ(cardsOnTable(), 6);
    EXPECT_EQ(TextOf(help, "count"), "0");
}

}  // namespace
}  // namespace tricklet
