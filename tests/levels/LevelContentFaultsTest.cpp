/*
 * Plays levels whose prefab text has been altered in memory, and checks that a badly named piece
 * or an emptied list does not stop play. PlaySpoilt has to come first in a test: it registers the
 * altered text before Boot and then shows the level, and the lookup, tap and drag helpers work on
 * whichever level is current when they are called. Where a fault is expected, the errors are taken
 * once after loading and again after play, so the second, empty result speaks for the play alone.
 */
#include "engine/assets/Content.h"
#include "engine/ui/Slider.h"
#include "level/LevelBase.h"
#include "level/LevelManager.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Real levels whose templates a test spoils, by replacing part of their text.
class LevelContentFaults : public TestGame {
protected:
    using Changes = std::vector<std::pair<std::string, std::string>>;

    // The changes are made in order, each to the first match only, so a later pattern is searched
    // for in the text that the earlier ones have left. A pattern that is not found fails the test
    // and is printed, because otherwise an edited template would quietly be played unspoilt.
    void PlaySpoilt(const std::string& level, const Changes& changes) {
        const std::string address = "Assets/LevelRes/Normal/" + level + "/" + level + ".prefab";
        std::string text = Content::Read(address);
        for (const auto& [from, to] : changes) {
            const std::size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text.replace(at, from.size(), to);
        }
        // The altered text goes in under the level's own address, so the level list can name the
        // level as usual.
        engine->AddContent(address, text);
        Boot();
        Step(2);
        LevelManager::I().UpdateLevelList({.norSort = {level, "11"}});
        LevelManager::I().ShowLevel(1);
        Wait(1);
        ASSERT_TRUE(LevelManager::I().CurrentLevelBase());
    }
    // An EXPECT, because ASSERT macros need a function that returns void. The path is printed to
    // tell which of a test's lookups failed.
    static Ref<Node> Piece(std::string_view path) {
        const Ref<Node> node = LevelManager::I().CurrentLevelBase()->GetNode().Find(path);
        EXPECT_TRUE(node) << path;
        return node;
    }
    void Tap(std::string_view path) {
        engine->Tap(Piece(path)->Position());
        Wait(0.5f);
    }
    // Both positions are read before the drag begins, so the piece is let go where the other node
    // stood at that moment. The second of waiting gives a piece that is sent home time to arrive.
    void DragOnto(std::string_view piece, std::string_view onto) {
        engine->Drag(Piece(piece)->Position(), Piece(onto)->Position(), 20);
        Wait(1);
    }
};

// A piece that the level would send home by the index in its name, named by none or by another one.
struct Misnamed {
    std::string level;
    // Pairs of old and new text for PlaySpoilt. A name that the level also lists elsewhere has to
    // be changed in both places, or the list would point at a node that no longer exists.
    std::vector<std::pair<std::string, std::string>> changes;
    // The piece goes by its new name, since it is looked up after the changes are made.
    std::string piece, onto;
};

// Inherits the fixture and the parameter interface separately, so that PlaySpoilt and the helpers
// stay usable by tests without parameters.
class MisnamedPieces : public LevelContentFaults, public testing::WithParamInterface<Misnamed> {};

TEST_P(MisnamedPieces, AreReportedAndStillGoHome) {
    const Misnamed& c = GetParam();
    PlaySpoilt(c.level, c.changes);
    const std::vector<std::string> errors = engine->TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("must be named"));

    // Home is where the level has put the piece after loading, so it must be read before the drag.
    // The piece is allowed to end up to one unit away from it.
    const Vec2 home = Piece(c.piece)->Position();
    DragOnto(c.piece, c.onto);
    EXPECT_LT(Distance(Piece(c.piece)->Position(), home), 1.f);
    EXPECT_THAT(engine->TakeErrors(), IsEmpty());
}

// The new names fail in different ways: "sandwich" is no number, "7" is too high and "-2" is
// negative. Level 121 needs one change, as only the node is renamed, while 110 needs three,
// because its "result_" names the piece as well. The empty first argument leaves the suite without
// a prefix.
INSTANTIATE_TEST_SUITE_P(, MisnamedPieces,
                         testing::Values(Misnamed{"150",
                                                  {{R"("0", "1", "2")", R"("0", "1", "sandwich")"},
                                                   {R"({"name": "2", "at")", R"({"name": "sandwich", "at")"}},
                                                  "sandwich",
                                                  "1"},
                                         Misnamed{"121",
                                                  {{R"({"name": "1", "id": "teddy")",
                                                    R"({"name": "teddy", "id": "teddy")"}},
                                                  "teddy",
                                                  "mum"},
                                         Misnamed{"153",
                                                  {{R"("0", "1", "2")", R"("0", "7", "2")"},
                                                   {R"({"name": "1", "at")", R"({"name": "7", "at")"}},
                                                  "7",
                                                  "dog"},
                                         Misnamed{"163",
                                                  {{R"("0", "1", "2")", R"("0", "1", "-2")"},
                                                   {R"({"name": "2", "at")", R"({"name": "-2", "at")"}},
                                                  "-2",
                                                  "ken"},
                                         Misnamed{"110",
                                                  {{R"("0", "1")", R"("0", "bug")"},
                                                   {R"("result_": "1")", R"("result_": "bug")"},
                                                   {R"({"name": "1", "at")", R"({"name": "bug", "at")"}},
                                                  "bug",
                                                  "frog"},
                                         Misnamed{"136_pop",
                                                  {{R"("0", "1", "2")", R"("0", "1", "7")"},
                                                   {R"({"name": "2", "at")", R"({"name": "7", "at")"}},
                                                  "7",
                                                  "grandma"},
                                         Misnamed{"137",
                                                  {{R"("0", "1"])", R"("0", "plant"])"},
                                                   {R"({"name": "1", "at")", R"({"name": "plant", "at")"}},
                                                  "plant",
                                                  "door"}));

// Parameters are bound to the fixture class, so the same kind of record needs a second class to be
// run against the opposite outcome.
class MisnamedDecoys : public LevelContentFaults, public testing::WithParamInterface<Misnamed> {};

// Decoys that find their home by the index in their name: one named otherwise is reported, and stays where it
// is let go, while the level plays on.
TEST_P(MisnamedDecoys, AreReportedAndStayWhereTheyAreLetGo) {
    const Misnamed& c = GetParam();
    PlaySpoilt(c.level, c.changes);
    const std::vector<std::string> errors = engine->TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("must be named"));

    DragOnto(c.piece, c.onto);
    // Measured against the node it was dropped on, not against its start: a decoy that went home
    // would fail here.
    EXPECT_LT(Distance(Piece(c.piece)->Position(), Piece(c.onto)->Position()), 1.f);
    EXPECT_THAT(engine->TakeErrors(), IsEmpty());
}

// Each case renames piece "1" in cellTrans and on the node together, for example to "teddy" in
// 1001_pop, so the list still finds its node and only the reading of the index fails.
INSTANTIATE_TEST_SUITE_P(
    , MisnamedDecoys,
    testing::Values(Misnamed{"1001_pop",
                             {{R"("cellTrans": ["0", "1"])", R"("cellTrans": ["0", "teddy"])"},
                              {R"({"name": "1", "at")", R"({"name": "teddy", "at")"}},
                             "teddy",
                             "cart"},
                    Misnamed{"1002_pop",
                             {{R"("cellTrans": ["0", "1"])", R"("cellTrans": ["0", "pail"])"},
                              {R"({"name": "1", "at")", R"({"name": "pail", "at")"}},
                             "pail",
                             "sea"},
                    Misnamed{"1003_pop",
                             {{R"("cellTrans": ["0", "1"])", R"("cellTrans": ["0", "pot"])"},
                              {R"({"name": "1", "at")", R"({"name": "pot", "at")"}},
                             "pot",
                             "milo"}));

TEST_F(LevelContentFaults, ACellNamedByNoIndexIsReportedAndNeverSelected) {
    PlaySpoilt("136", {{R"("0", "1", "2", "3", "4", "5")", R"("0", "1", "2", "3", "4", "yellow")"},
                       {R"({"name": "5", "at")", R"({"name": "yellow", "at")"}});
    const std::vector<std::string> errors = engine->TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("\"yellow\""));

    // The misnamed cell is tapped first. If that tap selected it, "ok" would hand in three cells
    // instead of "0" and "1", so the win shows that it counted for nothing.
    Tap("yellow");
    Tap("0");
    Tap("1");
    Tap("ok");
    Wait(2);
    const Ref<Kestrel::UIPanelBase> won = Panels().Find("WinPanel");
    EXPECT_TRUE(won && won->IsShown());
    EXPECT_THAT(engine->TakeErrors(), IsEmpty());
}

TEST_F(LevelContentFaults, ATargetNamedByNoIndexIsReportedAndCountsForNothing) {
    PlaySpoilt("160", {{R"({"name": "1", "id": "snail2")", R"({"name": "12", "id": "snail2")"}});
    const std::vector<std::string> errors = engine->TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("\"12\""));

    // "12" is a well-formed number, so it is its range that rules it out. It is tapped in its turn
    // among the others, and the level must still not be won at the end.
    Tap("0");
    Tap("12");
    Tap("cloud");
    Wait(6);
    Tap("2");
    Wait(1);
    const Ref<Kestrel::UIPanelBase> won = Panels().Find("WinPanel");
    // The panel may not exist at all, which counts as not shown.
    EXPECT_FALSE(won && won->IsShown());
    EXPECT_THAT(engine->TakeErrors(), IsEmpty());
}

TEST_F(LevelContentFaults, AManWithNoPlaceForApplesIsReportedAndGivenNone) {
    PlaySpoilt("259", {{R"({"name": "man2", "at")", R"({"name": "man9", "at")"}});
    const std::vector<std::string> errors = engine->TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("\"man9\""));

    const Vec2 home = Piece("apples/0")->Position();
    DragOnto("apples/0", "man9");
    // The apple is looked up again by its path, so it must still be under "apples" as well as back
    // in its place.
    EXPECT_LT(Distance(Piece("apples/0")->Position(), home), 1.f);
    EXPECT_THAT(engine->TakeErrors(), IsEmpty());
}

TEST_F(LevelContentFaults, AWallWithNoStagesStillGivesWay) {
    PlaySpoilt("152", {{R"(["crack1", "crack2", "crack3", "crack4", "crack5"])", "[]"}});
    for (int press = 0; press < 4; ++press) Tap("dig");
    // Four presses bring the gauge to 0.4, a tenth a press on average, although there is no crack
    // left to show. The tolerance is there because tenths are not exact in a float.
    EXPECT_NEAR(Piece("gauge")->Get<Slider>()->Value(), 0.4f, 1e-4f);
    EXPECT_THAT(engine->TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace tricklet
