/*
 * Checks the rules of a card game in which cards are taken from layers and heaps into a bar, where
 * three alike vanish. Deal builds the table, Take moves a card to the bar, and Evaluate then
 * clears triples and tells whether the bar is full; cards still flying are left out of that. The
 * tools that undo, set aside and shuffle are tested on the same table state. The last test solves
 * the shipped maps for each second of a day and replays the solutions by these rules.
 */
#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "cardgame/CardSolver.h"
#include "cardgame/CardTable.h"
#include "engine/Log.h"
#include "engine/assets/Content.h"

namespace tricklet {
namespace {

/// A grid of `rows` x 13 with cards on the cells given.
std::vector<std::vector<int>> Grid(int rows, std::initializer_list<std::pair<int, int>> cells) {
    // The columns are fixed at 13, so a cell given here must have a column from 0 to 12.
    std::vector<std::vector<int>> grid(rows, std::vector<int>(13, 0));
    for (const auto& [row, column] : cells) grid[row][column] = 1;
    return grid;
}

std::vector<CardFace> Faces(int count) {
    std::vector<CardFace> faces;
    faces.reserve(count);
    for (int i = 0; i < count; ++i) faces.push_back({fmt::format("face{}", i), i});
    return faces;
}

HBMapConfig Map(std::vector<std::vector<std::vector<int>>> layers, std::vector<int> heaps, int typeNum) {
    HBMapConfig map{std::move(layers), std::move(heaps), {}, typeNum, "test"};
    // A heap needs a matching placement entry. They stand side by side in row 15, two columns
    // apart.
    for (std::size_t i = 0; i < map.RandomBlocks.size(); ++i) map.RBDatas.push_back({{15, int(2 * i)}, 0});
    return map;
}

// Finds a card only while it is on the board. The callers dereference the result at once, so they
// look a card up before taking it and keep the reference.
BlockType* OnCell(CardTable& table, int layer, int row, int column) {
    for (const auto& card : table.AllBlocks()) {
        if (card->OnBoard() && card->layer == layer && card->pos == std::pair{row, column}) return card.get();
    }
    return nullptr;
}

// The total has to be a multiple of three times the number of faces, or some face could not be
// cleared. With 4 faces that means steps of 12, so 50 cards become 60.
TEST(CardDeal, RoundsTheTotalUpToWholeTriplesOfEveryFaceThroughTheHeaps) {
    struct Case {
        int boardCards, typeNum;
        std::vector<int> heaps, expected;
    };
    const std::vector<Case> cases = {
        {50, 4, {0, 0, 0}, {4, 4, 2}},  // 60 cards: 10 over, in steps of 4 and the rest to the last
        {12, 4, {0, 0}, {0, 0}},        // already a multiple of 12
        {10, 2, {1, 0}, {2, 0}},        // 11 cards to 12: a step of 1, and nothing left for the last
    };
    for (const Case& c : cases) {
        std::vector<std::vector<int>> grid(5, std::vector<int>(13, 0));
        // Fills the grid row by row: card 14 lands in row 1, column 1. The 50 cards of the first
        // case need four of the five rows.
        for (int i = 0; i < c.boardCards; ++i) grid[i / 13][i % 13] = 1;
        CardTable table;
        HBRandom random(7);
        table.Deal(Map({grid}, c.heaps, c.typeNum), Faces(c.typeNum), random);
        std::vector<int> sizes;
        for (const auto& heap : table.Heaps()) sizes.push_back(static_cast<int>(heap.size()));
        EXPECT_EQ(sizes, c.expected) << c.boardCards << " cards";
        std::map<std::string, int> perFace;
        for (const auto& card : table.AllBlocks()) ++perFace[card->type];
        for (const auto& [face, count] : perFace) EXPECT_EQ(count % 3, 0) << face;
        // The check for multiples of three would also pass if a face were missing, so the number
        // of faces is checked too.
        EXPECT_EQ(perFace.size(), std::size_t(c.typeNum));
    }
}

TEST(CardDeal, ACardCoversTheTopsOfTheCellsAroundItsOwn) {
    // Layer 1 on (0,0) lies over (1,1) of layer 0, but on (0,2) not over (0,0).
    CardTable table;
    HBRandom random(1);
    // Two cards on the board and one in the heap make exactly one triple, so the deal adds no more
    // cards.
    table.Deal(Map({Grid(2, {{1, 1}}), Grid(1, {{0, 0}})}, {1}, 1), Faces(1), random);
    EXPECT_FALSE(table.IsFree(*OnCell(table, 0, 1, 1)));
    CardTable apart;
    apart.Deal(Map({Grid(1, {{0, 0}}), Grid(1, {{0, 2}})}, {1}, 1), Faces(1), random);
    EXPECT_TRUE(apart.IsFree(*OnCell(apart, 0, 0, 0)));

    // Within one layer the later of two neighbours covers the earlier.
    CardTable row;
    row.Deal(Map({Grid(4, {{3, 4}, {3, 5}})}, {1}, 1), Faces(1), random);
    EXPECT_FALSE(row.IsFree(*OnCell(row, 0, 3, 4)));
    EXPECT_TRUE(row.IsFree(*OnCell(row, 0, 3, 5)));
}

TEST(CardDeal, ACoveredCardIsFreedOnlyWhenEveryCardOverItIsTaken) {
    CardTable table;
    HBRandom random(3);
    // Two cards of layer 1 lie over the one card of layer 0.
    table.Deal(Map({Grid(3, {{1, 1}}), Grid(3, {{0, 0}, {2, 2}})}, {}, 1), Faces(1), random);
    // Taken as a reference while the card lies on the board, and used after the cards above it are
    // gone.
    BlockType& under = *OnCell(table, 0, 1, 1);
    table.Take(*OnCell(table, 1, 0, 0));
    // One card still lies over it. A simple covered flag, cleared by the first Take, would fail
    // here.
    EXPECT_FALSE(table.IsFree(under));
    table.Take(*OnCell(table, 1, 2, 2));
    EXPECT_TRUE(table.IsFree(under));
    // The heap card's order is the deal's shuffle, and only its top is free.
}

/// A table whose cards are all free: one layer of cards two cells apart, with faces in the order given.
CardTable Spread(const std::vector<int>& faces, int typeNum) {
    // Seven cards fit in a row at columns 0 to 12, and the 21 rows have room for 11 such rows, or
    // 77 cards. The gap of two in both directions keeps them from covering each other.
    std::vector<std::vector<int>> grid(21, std::vector<int>(13, 0));
    for (std::size_t i = 0; i < faces.size(); ++i) grid[2 * (i / 7)][2 * (i % 7)] = 1;
    CardTable table;
    HBRandom random(5);
    // There are no heaps to take up a remainder, so the number of cards must be a multiple of
    // three times typeNum: 12 for 4 faces, 24 for 8.
    table.Deal(Map({grid}, {}, typeNum), Faces(typeNum), random);
    return table;
}

/// The free cards of face `face` (by deal order), as the player would tap them.
BlockType& NextOf(CardTable& table, const std::string& face) {
    // Returns the first match in deal order. It throws when none can be taken, which also happens
    // when the bar is full, so a wrong setup fails the test at this point.
    for (const auto& card : table.AllBlocks()) {
        if (card->type == face && table.CanTake(*card)) return *card;
    }
    throw Error("no free {}", face);
}

TEST(CardBar, ACardGoesAfterTheLastOfItsFaceAndThreeRestingAlikeVanish) {
    CardTable table = Spread(std::vector<int>(12, 0), 4);
    // The expected bars below rely on these two cards having different faces. With 12 cards and 4
    // faces there are three cards of face a, just enough for the triple.
    const std::string a = table.Block(0).type, b = table.Block(1).type;
    const auto bar = [&table] {
        std::vector<std::string> faces;
        for (const BlockType* card : table.Slots()) faces.push_back(card->type);
        return faces;
    };
    for (const std::string& face : {a, b, a}) table.Take(NextOf(table, face));
    // The second a moves in beside the first, ahead of the b that was taken earlier.
    EXPECT_EQ(bar(), (std::vector<std::string>{a, a, b}));
    table.Take(NextOf(table, a));
    EXPECT_EQ(bar(), (std::vector<std::string>{a, a, a, b}));

    // A card still flying is left out of the count.
    table.Slots()[2]->operateFlag = true;
    // Two resting cards of a face are not a triple, even with the third already in its slot.
    EXPECT_TRUE(table.Evaluate().cleared.empty());
    table.Slots()[2]->operateFlag = false;
    const CardTable::Evaluation result = table.Evaluate();
    EXPECT_EQ(result.cleared.size(), 3u);
    EXPECT_EQ(result.resting, 1);
    EXPECT_EQ(table.Slots().size(), 1u);
    // Counts cards, not triples.
    EXPECT_EQ(table.CompletedNum(), 3);
}

TEST(CardBar, SevenRestingCardsWithoutATripleFillTheBarAndNoMoreCanBeTaken) {
    CardTable table = Spread(std::vector<int>(24, 0), 8);
    // The first seven cards must not contain three of a face, or a triple would clear and the bar
    // would not fill. With 8 faces there is room for that.
    for (int i = 0; i < 7; ++i) table.Take(table.Block(i));
    const CardTable::Evaluation result = table.Evaluate();
    EXPECT_TRUE(result.cleared.empty());
    EXPECT_TRUE(result.Full());
    // This card lies free on the table, so the full bar is what makes it untakeable.
    EXPECT_FALSE(table.CanTake(table.Block(7)));
}

TEST(CardTools, UndoTakesBackTheNewestRestingCardAndCoversWhatItCoveredBefore) {
    CardTable table;
    HBRandom random(3);
    // Three cards on the board and three in the heap make two whole triples, so nothing is added
    // to the heap.
    table.Deal(Map({Grid(3, {{1, 1}}), Grid(3, {{0, 0}, {2, 2}})}, {3}, 2), Faces(2), random);
    BlockType& under = *OnCell(table, 0, 1, 1);
    BlockType& first = *OnCell(table, 1, 0, 0);
    BlockType& second = *OnCell(table, 1, 2, 2);
    table.Take(first);
    table.Take(second);
    second.operateFlag = true;  // still on its way
    // The newest card is still flying, so Undo passes over it and returns the one before. That
    // card goes back to its cell and covers the lower one again, while the flying card stays in
    // the bar.
    EXPECT_EQ(table.Undo(), &first);
    EXPECT_FALSE(table.IsFree(under));
    EXPECT_TRUE(table.IsFree(first));
    EXPECT_EQ(table.Slots(), std::vector<BlockType*>{&second});

    // After a shuffle there is nothing to take back.
    second.operateFlag = false;
    table.ShuffleFaces(random);
    EXPECT_EQ(table.Undo(), nullptr);
}

TEST(CardTools, ThreeOutSetsAsideTheFrontOfTheBarOnStacksThatGiveBackTheirTop) {
    CardTable table = Spread(std::vector<int>(12, 0), 4);
    table.Take(table.Block(0));
    // With fewer than three cards in the bar, it moves those that are there.
    EXPECT_EQ(table.ThreeOut().size(), 1u);
    EXPECT_EQ(table.RemoveBlocks()[0], std::vector<BlockType*>{&table.Block(0)});
    // A card set aside can be taken again as long as it is on top of its stack.
    EXPECT_TRUE(table.IsFree(table.Block(0)));

    // Four cards go into the bar and three of them move out. One lands on the stack that already
    // holds card 0, so that stack has two cards and the bar keeps one.
    for (int i = 1; i <= 4; ++i) table.Take(table.Block(i));
    const auto moved = table.ThreeOut();
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(table.RemoveBlocks()[0].size(), 2u);
    EXPECT_FALSE(table.IsFree(table.Block(0)));  // under the newer card of its stack
    EXPECT_EQ(table.Slots().size(), 1u);
    // Cards set aside leave the history as well, so of the five taken only the one still in the
    // bar could be undone.
    EXPECT_TRUE(table.History().size() == 1);
}

TEST(CardTools, AShuffleDealsTheFacesAnewButFreesAndCoversNothing) {
    CardTable table;
    HBRandom random(11);
    // The board has 9 cards and the heaps 7. Three faces need a multiple of 9, so the 16 cards are
    // raised to 18 through the heaps.
    table.Deal(
        Map({Grid(8, {{0, 0}, {0, 2}, {2, 2}, {4, 4}, {6, 6}}), Grid(8, {{1, 1}, {3, 3}, {5, 5}, {7, 7}})},
            {3, 4}, 3),
        Faces(3), random);
    // Puts one card in the bar and one entry in the history, so that the checks after the shuffle
    // have something to compare.
    table.Take(*OnCell(table, 1, 7, 7));
    // Collects ids and not faces, because the shuffle changes faces while a card keeps its id and
    // its place.
    const auto freeSet = [&table] {
        std::set<int> ids;
        for (const auto& card : table.AllBlocks()) {
            if (table.IsFree(*card)) ids.insert(card->id);
        }
        return ids;
    };
    const std::set<int> before = freeSet();
    // A multiset keeps the repeats, so a face that lost one card to another face would be noticed.
    std::multiset<std::string> facesBefore;
    for (const auto& card : table.AllBlocks()) facesBefore.insert(card->type);
    const std::string inBar = table.Slots()[0]->type;
    table.ShuffleFaces(random);
    EXPECT_EQ(freeSet(), before);
    EXPECT_EQ(table.Slots()[0]->type, inBar);
    std::multiset<std::string> facesAfter;
    for (const auto& card : table.AllBlocks()) facesAfter.insert(card->type);
    EXPECT_EQ(facesAfter, facesBefore);
    EXPECT_TRUE(table.History().empty());
}

TEST(CardMapList, AListThatCannotBePlayedIsRefusedWithWhatIsWrong) {
    // Three cards of a single face make one triple, so this map is valid without any heap.
    const std::string good =
        R"({"ID": "a", "TypeNum": 1, "Layers": [[[1, 1, 1]]], "RandomBlocks": [], "RBDatas": []})";
    // Puts the faulty map behind a good one. Since a single map is refused in itself, a case needs
    // both to reach its own fault.
    const auto list = [&good](const std::string& second) { return "[" + good + "," + second + "]"; };
    struct Case {
        std::string text, fault;
    };
    // Apart from its one fault, a case should be a valid map, so that no other rule refuses it
    // first. For example, four cards of two faces need two more to reach six, and without a heap
    // there is nowhere to put them.
    const std::vector<Case> cases = {
        {"[" + good + "]", "holds 1 maps"},
        {list(R"({"ID": "b", "TypeNum": 0, "Layers": [[[1]]], "RandomBlocks": [], "RBDatas": []})"),
         "TypeNum is 0"},
        {list(
             R"({"ID": "b", "TypeNum": 1, "Layers": [[[1,1,1,1,1,1,1,1,1,1,1,1,1,1]]], "RandomBlocks": [], "RBDatas": []})"),
         "row of 14 columns"},
        {list(R"({"ID": "b", "TypeNum": 2, "Layers": [[[1, 1, 1, 1]]], "RandomBlocks": [], "RBDatas": []})"),
         "no heap for the rest"},
        {list(
             R"({"ID": "b", "TypeNum": 1, "Layers": [[[1]]], "RandomBlocks": [2], "RBDatas": [{"pos": [21, 0], "layout": 0}]})"),
         "anchored outside"},
        {list(
             R"({"ID": "b", "TypeNum": 1, "Layers": [[[1]]], "RandomBlocks": [2], "RBDatas": [{"pos": [2, 0], "layout": 4}]})"),
         "layout 4"},
        {R"([{"ID": "a", "TypeNum": 1, "Layers": [[[1,1,1]], [[1]]], "RandomBlocks": [2], "RBDatas": [{"pos": [2, 0], "layout": 0}]},)" +
             good + "]",
         "top layer of the first map holds 1"},
        {"{}", "no list of maps"},
    };
    for (const Case& c : cases) {
        try {
            ReadMapConfigs(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const Error& error) {
            // Looks for the fault inside the message, so being refused for a different reason does
            // not pass.
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(ReadMapConfigs(list(good)).size(), 2u);
    EXPECT_THROW(ReadMapConfigs(list(good), 0), Error);  // more faces than pictures
}

/// Plays the taps on the table as a player would, each card landing before the next tap.
bool PlaysToTheEnd(CardTable& table, const std::vector<int>& taps) {
    for (const int id : taps) {
        // Checked before the Take, so a tap on a covered card or with a full bar ends the run as a
        // loss.
        if (!table.CanTake(table.Block(id))) return false;
        table.Take(table.Block(id));
        // Clears a triple after every tap, as the bar would otherwise fill up with cards that
        // should be gone.
        if (table.Evaluate().Full()) return false;
    }
    // Running out of taps is not enough; cards left over mean that the solution was incomplete.
    return table.IsCleared();
}

TEST(ShippedMaps, EveryMapIsWonOnEverySeedThatADayCanGive) {
    std::ifstream file(Content::DefaultRoots().front() / "HerdBehavior/Configs/HBMapConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    const std::vector<HBMapConfig> maps = ReadMapConfigs(text.str());
    for (const HBMapConfig& map : maps) {
        // Faces only rename cards, so the window of pictures makes no difference; what does is the
        // order of the heaps, which the panel's generator shuffles from the second of the day.
        std::set<std::vector<int>> seen;
        // One seed for each second of a day, 86400 in all. The table and the generator are made
        // anew each time, so a deal depends on its seed alone.
        for (std::uint32_t seed = 0; seed < 24 * 60 * 60; ++seed) {
            CardTable table;
            HBRandom random(seed);
            table.Deal(map, Faces(map.TypeNum), random);
            std::vector<int> heaps;
            for (const auto& heap : table.Heaps()) {
                // The id modulo the number of faces stands for the face, so deals that differ just
                // in which of two like cards lies where count as the same.
                for (const BlockType* card : heap) heaps.push_back(card->id % map.TypeNum);
                // Marks the end of a heap, and no card can give -1. Without it, heaps of 1, 2 and
                // 3 would look the same as 1 and 2, 3.
                heaps.push_back(-1);
            }
            // insert reports false for an order met before. Skipping those runs the solver once
            // per distinct order.
            if (!seen.insert(heaps).second) continue;
            const auto taps = SolveCards(table);
            ASSERT_TRUE(taps) << map.ID << " cannot be won with seed " << seed;
            // Replays the answer by the game's own rules instead of trusting the solver. It uses
            // the same table, so SolveCards has to leave that as it was dealt.
            ASSERT_TRUE(PlaysToTheEnd(table, *taps)) << map.ID << ", seed " << seed;
        }
        // Adds the number of distinct heap orders tested for this map to the test report.
        RecordProperty(map.ID, static_cast<int>(seen.size()));
    }
}

}  // namespace
}  // namespace tricklet
