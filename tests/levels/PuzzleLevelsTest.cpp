/*
 * Plays puzzle levels by taps, drags and typing, in an order that each test sets, and checks what
 * then shows on the screen or is saved. Play boots the game, installs the order and shows its
 * first entry; lookups go to the current level, so the same path can give another node once the
 * level has changed. The number levels write a small prefab of their own first and then go through
 * the same Play. The sums test works out the shown expressions itself, in exact fractions, instead
 * of asking the level which side is larger.
 */
#include <array>
#include <cstdint>
#include <cstring>

#include "app/progress/UserDataManager.h"
#include "engine/Scene.h"
#include "engine/draw/Text.h"
#include "level/LevelBase.h"
#include "level/LevelManager.h"
#include "level/pieces/MyInputField.h"
#include "level/pieces/OperateNum.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

/// The real levels, played in an order of the test's own.
class PuzzleLevels : public TestGame {
protected:
    // Places count from 1, so ShowLevel(1) opens the first name in the order.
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
    // Reads the first Text that is found, so the node must have at least one.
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
        // For a button 200 units to the right of the cursor the finger moves 100. The click comes
        // after a short wait, when the cursor is over the button.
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
    // Two empty references would also compare equal, so the level itself is checked too.
    EXPECT_TRUE(first);

    // With the order turned round, 72 is in place 2 and has a level before it to go back to.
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
    // Two steps only, where the Tap helper would wait 0.3 seconds: the request must still be open
    // when the level changes.
    engine->Step(2);
    Levels().ShowLevel(2);
    // Steps until the new level is there, but 120 times at most, so a change that never happens
    // ends in the ASSERT below and not in an endless loop.
    for (int steps = 0; steps < 120 && Levels().CurrentLevelName() != "11"; ++steps) engine->Step();
    engine->Step(10);
    ASSERT_EQ(Levels().CurrentLevelName(), "11");
    Wait(2);
    // The reward must be booked under 80, which asked for it, although 11 is current by the time
    // it arrives.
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
    // The fish has no "at" in the prefab, so standing on the spot already shows that the level
    // placed it there. After the tap, the only anchor to choose is the one it is on.
    EXPECT_EQ(Piece("fish")->Position(), spot);
    Tap("fish");
    Wait(1);
    EXPECT_EQ(Piece("fish")->Position(), spot);
}

TEST_F(PuzzleLevels, ASequenceQuestionWithoutABarKeepsItsWordsAndTheList) {
    std::string table = Content::Read("Configs/Language-en.txt");
    const std::size_t line = table.find("level_info_66^");
    ASSERT_NE(line, std::string::npos);
    // Replaces the entry up to its line end and no further, so the other entries of the table stay
    // as they are. The new text has no bar in it, yet the question and the list must both still
    // show.
    table.replace(line, table.find('\n', line) - line,
                  "level_info_66^Count the sheep in this order^Start with 1.^Asleep");
    engine->AddContent("Configs/Language-en.txt", table);
    Play({"66", "11"});
    ASSERT_EQ(Levels().CurrentLevelName(), "66");
    EXPECT_EQ(TextOf("question"), "Count the sheep in this order");
    EXPECT_EQ(TextOf("list"), "1, 6, 8, 2, 20, 17, 60, 33");
    EXPECT_THAT(engine->TakeErrors(), testing::IsEmpty());
}

/// The value of a sum as the quick-sums level writes it, exactly: a numerator over a positive denominator.
std::pair<std::int64_t, std::int64_t> ValueOf(const std::string& sum) {
    std::vector<std::int64_t> numbers;
    std::vector<std::string> ops;
    // Each round reads one number and the operator after it. From "12×3−4" come the numbers 12, 3,
    // 4 and the operators × and −. Operators are compared as strings because all but the plus sign
    // take more than one byte.
    for (std::size_t at = 0; at < sum.size();) {
        const std::size_t digits = sum.find_first_not_of("0123456789", at);
        numbers.push_back(std::stoll(sum.substr(at, digits - at)));
        if (digits == std::string::npos) break;
        for (const char* op : {"+", "\u2212", "\u00D7", "\u00F7"}) {
            if (sum.compare(digits, std::strlen(op), op) == 0)
                ops.emplace_back(op), at = digits + std::strlen(op);
        }
        EXPECT_EQ(ops.size(), numbers.size()) << sum;
        // After an operator that is not known, the position has not moved and the same number
        // would be read for ever. The value returned keeps the denominator positive.
        if (ops.size() != numbers.size()) return {0, 1};
    }
    using Fraction = std::pair<std::int64_t, std::int64_t>;
    // Nothing is reduced or rounded: 7÷2 stays 7 over 2. Each operand of × and ÷ is a bare number
    // over 1, so denominators stay positive as long as no divisor is 0.
    const auto apply = [](Fraction a, const std::string& op, Fraction b) -> Fraction {
        if (op == "+") return {a.first * b.second + b.first * a.second, a.second * b.second};
        if (op == "\u2212") return {a.first * b.second - b.first * a.second, a.second * b.second};
        if (op == "\u00D7") return {a.first * b.first, a.second * b.second};
        return {a.first * b.second, a.second * b.first};
    };
    // Multiplying and dividing first: fold them into the terms, then add and take away from the left.
    std::vector<Fraction> terms{{numbers[0], 1}};
    std::vector<std::string> signs;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i] == "\u00D7" || ops[i] == "\u00F7") {
            terms.back() = apply(terms.back(), ops[i], {numbers[i + 1], 1});
        } else {
            // There is always one sign fewer than terms: signs[i] stands between terms[i] and
            // terms[i + 1].
            signs.push_back(ops[i]);
            terms.push_back({numbers[i + 1], 1});
        }
    }
    // For 8−6÷4+1 the terms are 8/1, 6/4 and 1/1. The first step gives (32−6)/4 = 26/4, the second
    // (26+4)/4 = 30/4, which is 7.5.
    Fraction value = terms[0];
    for (std::size_t i = 0; i < signs.size(); ++i) value = apply(value, signs[i], terms[i + 1]);
    return value;
}

TEST_F(PuzzleLevels, QuickSumsShowTheStrictlyLargerSumOnTheSideThatWinsEvenWhenDivisionLeavesARemainder) {
    Play({"203", "11"});
    constexpr std::array<const char*, 5> kWinners{"leftSide", "rightSide", "leftSide", "leftSide",
                                                  "rightSide"};
    int divisions = 0;
    for (int round = 0; round < 40; ++round) {
        for (int stage = 0; stage < 5; ++stage) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", stage " << stage + 1);
            // Must agree with kWinners, where the right side wins at indexes 1 and 4.
            const bool leftWins = stage != 1 && stage != 4;
            const std::string larger = TextOf(leftWins ? "leftSum" : "rightSum");
            const std::string smaller = TextOf(leftWins ? "rightSum" : "leftSum");
            const auto [a, b] = ValueOf(larger);
            // The fractions are compared by cross-multiplying. For 7÷2 against 10÷3 that is 21
            // against 20, a clear winner, although both quotients truncate to 3.
            const auto [c, d] = ValueOf(smaller);
            // Both denominators are positive.
            EXPECT_GT(a * d, c * b) << larger << " against " << smaller;
            divisions +=
                larger.find("\u00F7") != std::string::npos && smaller.find("\u00F7") != std::string::npos;
            // The last stage is left unwon, and the wrong side starts the sums over.
            Tap(stage < 4 ? kWinners[stage] : "leftSide");
        }
        Wait(1.5f);
    }
    // Enough sums with a division on both sides for ties of truncated quotients to have shown up.
    EXPECT_GT(divisions, 5);
    EXPECT_THAT(engine->TakeErrors(), testing::IsEmpty());
}

TEST_F(PuzzleLevels, TheLadybirdsDotIsTheFullStopOfTheTitleForANumberOfAnyLength) {
    const std::vector<std::pair<int, const char*>> places = {{7, "dot1"}, {42, "dot2"}, {187, "dot3"}};
    for (const auto& [place, dot] : places) {
        SCOPED_TRACE(place);
        Restart();
        // Filler levels take the places before it, so level 187 lands exactly on the wanted place.
        // The places have one, two and three digits, and the number of digits decides which dot is
        // meant.
        std::vector<std::string> order(place - 1, "2");
        order.emplace_back("187");
        Boot();
        Step(2);
        Levels().UpdateLevelList({.norSort = std::move(order)});
        Levels().ShowLevel(place);
        Wait(1);
        // So far into the game, a theme's welcome may come first.
        Panels().HidePanel("ThemeGuidePanel");
        Wait(1);
        const Ref<Node> ring = Scene::I().Canvas().Find(std::string("PlayPanel/") + dot);
        ASSERT_TRUE(ring);
        EXPECT_LT(Distance(Piece("fullStop")->Position(), ring->Position()), 1);
        EXPECT_FALSE(ring->IsActiveSelf());
        // The ring is still inactive, but the full stop lies within a unit of it, so a tap at the
        // ring's position reaches the full stop.
        engine->Tap(ring->Position());
        Wait(0.5f);
        EXPECT_TRUE(ring->IsActiveSelf());
        Wait(2);
        EXPECT_TRUE(Levels().IsLevelWon());
    }
}

/// A counter and a text field in one level, each with its own rules: a wrong count stays to be put right, a
/// wrong typed number clears both.
class NumberLevels : public PuzzleLevels {
protected:
    /// Plays a level of that class, named after it, with those fields.
    void Play(const std::string& level, std::string_view fields) {
        // The level's name goes into the address and the component's key alike: "23" gives
        // "Level_23". The fields are pasted between braces as raw JSON, so they come without
        // braces of their own.
        engine->AddContent(
            "Assets/LevelRes/Normal/" + level + "/" + level + ".prefab",
            R"({"use": "Level/ShortFrame", "Level_)" + level + R"(": {)" + std::string(fields) + R"(},
          "set": {"content": {"children": [
            {"name": "begun", "at": [0, 500], "size": 50, "Image": {"color": "#FF0000"}},
            {"name": "done", "at": [0, 500], "size": 50, "Image": {"color": "#00FF00"}},
            {"name": "counter", "use": "Level/Counter", "at": [0, 150]},
            {"name": "field", "use": "Level/TextField"}
          ]}}})");
        // Qualified, because the Play declared here hides the one of the base class.
        PuzzleLevels::Play({level, "11"});
    }
    // The taps add to whatever the counter already shows; it is not set back first.
    void Count(int times) {
        for (int i = 0; i < times; ++i) Tap("counter/plus");
        Tap("counter/ok");
        Wait(2);
    }
    void TypeIn(std::string_view text) {
        Tap("field");
        Input::I().Type(std::string(text));
        Tap("field/ok");
        Wait(2);
    }
    static int Counted() { return Piece("counter")->Get<OperateNum>()->Result; }
    static std::string Typed() { return Piece("field")->Get<MyInputField>()->GetText(); }
};

TEST_F(NumberLevels, SixteenKeepsAWrongCountAndClearsAWrongTypedNumberWithTheCounter) {
    Play("23", R"("operateNum": "counter", "myInputField": "field")");
    Count(3);
    EXPECT_EQ(Counted(), 3);
    TypeIn("5");
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(Counted(), 0);
    // Sixteen taps reach 16 only because the typed 5 has cleared the counter. From the 3 that was
    // kept before, they would end at 19.
    Count(16);
    Wait(2);
    const Ref<Kestrel::UIPanelBase> won = Panels().Find("WinPanel");
    EXPECT_TRUE(won && won->IsShown());
}

TEST_F(NumberLevels, SevenOnTheCounterWhateverTheFieldWants) {
    Play("38", R"("operateNum": "counter", "myInputField": "field", "imgGril": "begun", "imgTarget": "done",
                      "WinResult": 9)");
    // The WinResult of 9 is there to mislead: a level that took it as the counter's goal would be
    // won by this count.
    Count(9);
    EXPECT_EQ(Counted(), 9);
    EXPECT_FALSE(Piece("done")->IsActiveSelf());
    TypeIn("7");
    EXPECT_FALSE(Piece("done")->IsActiveSelf());
    EXPECT_EQ(Counted(), 0);
    Count(7);
    EXPECT_TRUE(Piece("done")->IsActiveSelf());
}

}  // namespace
}  // namespace tricklet
