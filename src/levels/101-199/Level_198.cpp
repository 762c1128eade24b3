/*
 * Plays a board game of stones in a row, with the state of each cell held in `grids` at the same
 * index as its button. A tap lays the player's stone and starts a wait; the update that ends the
 * wait picks and lays the opponent's. Both moves go through `Place` and then `CheckChessWin`, in
 * that order, because the check reads the new stone back from `grids`. A finished game draws its
 * line, if there is one, and is then solved or failed. The opponent rates each free cell for both
 * sides by matching patterns along eight directions, and takes the best.
 */
#include <numbers>

#include "engine/ui/Button.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Five in a row on an 8 x 8 board against a strong opponent who thinks `TimeCold` seconds before each move.
/// Every tap on a free cell starts that wait again, so quick taps lay five stones before it answers.
///
/// `chessBtns` are the cells row by row from the top; each carries its stone's picture. `chessSprs` are the
/// opponent's stone and the player's; `circleLine` and `xLine` are drawn over the player's and the
/// opponent's five, and share the cells' parent.
class Level_198 : public Puzzle {
public:
    // The order matters: a pattern is used when its grade is not above the opponent's, so `hard`
    // takes in the patterns of all three.
    enum class LevelGrade { easy, medium, hard };
    enum class WinType { horizontal, vertical, forwardSlash, backSlash };
    // `win` means that the game is over, which includes a full board with no line. Read `winner`
    // to tell the two apart.
    struct ChessResult {
        bool win = false;
        int count = 0;
        /// 0 the player, 1 the opponent, -1 a full board.
        int winner = -1;
        int beginGrid = 0, endGrid = 0;
        WinType winType = WinType::horizontal;
    };

private:
    // `kPlayer` and `kOpponent` double as `ChessResult::winner`. The other two keep clear of -1,
    // which stands for no cell in the step helpers and for a full board in `winner`.
    static constexpr int kFree = -2, kPlayer = 0, kOpponent = 1, kOffBoard = -3;
    // The steps reckon with 64 cells and `CheckLine` indexes `grids` by them unchecked, so
    // `chessBtns` must hold that many.
    static constexpr int kRow = 8, kCol = 8;

    std::vector<Ref<Button>> chessBtns;
    std::vector<Sprite> chessSprs;
    Ref<Node> circleLine, xLine;
    float TimeCold = 1;

    std::vector<int> grids;
    // A line of this many stones or more wins, so six in a row count too.
    int winLimit = 5;
    float timmer = 0;
    bool AIWait = false;
    LevelGrade levelGrade = LevelGrade::hard;
    /// The central 4 x 4 block, where the opponent opens.
    static constexpr std::array kInitChess{18, 19, 20, 21, 26, 27, 28, 29, 34, 35, 36, 37, 42, 43, 44, 45};

    void Bind(Fields& f) override {
        f("chessBtns", chessBtns)("chessSprs", chessSprs)("circleLine", circleLine)("xLine", xLine);
        f("TimeCold", TimeCold).State("AIWait", AIWait);
    }
    void Start() override {
        for (int i = 0; i < std::ssize(chessBtns); ++i)
            chessBtns[i]->onClick.Connect(this, [this, i] { ChessBtnClick(i); });
    }
    // Undoes what `Place` did to each cell, then lays the opening stone. That stone has to come
    // after the loop, which would otherwise hide it and free its button.
    void Init() override {
        Puzzle::Init();
        AIWait = false;
        timmer = 0;
        grids.assign(chessBtns.size(), kFree);
        for (const Ref<Button>& cell : chessBtns) {
            cell->SetInteractable(true);
            Stone(cell)->SetAlpha(0);
        }
        Place(kInitChess.at(Random::Int(0, std::ssize(kInitChess))), kOpponent);
        circleLine->SetActive(false);
        xLine->SetActive(false);
    }

    static Ref<Image> Stone(const Ref<Button>& cell) { return cell->Get<Image>(); }
    void Place(int cell, int who) {
        grids.at(cell) = who;
        const Ref<Button>& button = chessBtns.at(cell);
        button->SetInteractable(false);
        // The pictures run the other way round from the states: the opponent is state 1 but
        // picture 0.
        Stone(button)->SetSprite(chessSprs.at(who == kOpponent ? 0 : 1));
        Stone(button)->SetAlpha(1);
    }

    void ChessBtnClick(int cell) {
        // The board takes no tap once a game has ended, nor one on a taken cell.
        if (mask || win || grids.at(cell) != kFree) return;
        Place(cell, kPlayer);
        const ChessResult result = CheckChessWin(cell);
        // A full board also comes back with `win` set, so it goes on to the ending below and
        // starts no wait.
        if (!result.win) {
            AIWait = true;
            timmer = 0;
            return;
        }
        DrawLine(result);
        if (result.winner == kPlayer) {
            Solve();
        } else {
            // Only a full board gets here, since a line through the player's own stone has the
            // player as winner. It counts as lost, and `mask` keeps further taps off the board.
            mask = true;
            FailAndRestart();
        }
    }

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (!AIWait) return;
        timmer += Time::kStep;
        if (timmer < TimeCold) return;
        // Cleared before the move, so that one wait gives one stone; the next tap starts another.
        AIWait = false;
        timmer = 0;
        const int cell = AIRound();
        if (cell < 0) return;
        Place(cell, kOpponent);
        const ChessResult result = CheckChessWin(cell);
        // Here `win` is either the opponent's line or a board its stone has just filled, and both
        // fail the level.
        if (!result.win) return;
        DrawLine(result);
        mask = true;
        FailAndRestart();
    }

    // The board

    int GetGridType(int index) const {
        return index < 0 || index >= std::ssize(grids) ? kOffBoard : grids[index];
    }
    // These helpers pass -1 on, so the diagonal ones can chain two of them: from cell 8, up gives
    // 0 and left of that gives -1. The test for a negative cell is needed, as -1 % 8 is -1 and
    // would slip past the column test.
    static int GetTopGrid(int i) { return i < 0 || i / kCol == 0 ? -1 : i - kCol; }
    static int GetBottomGrid(int i) { return i < 0 || i / kCol == kRow - 1 ? -1 : i + kCol; }
    static int GetLeftGrid(int i) { return i < 0 || i % kCol == 0 ? -1 : i - 1; }
    static int GetRightGrid(int i) { return i < 0 || i % kCol == kCol - 1 ? -1 : i + 1; }
    static int GetLTGrid(int i) { return GetLeftGrid(GetTopGrid(i)); }
    static int GetRTGrid(int i) { return GetRightGrid(GetTopGrid(i)); }
    static int GetLBGrid(int i) { return GetLeftGrid(GetBottomGrid(i)); }
    static int GetRBGrid(int i) { return GetRightGrid(GetBottomGrid(i)); }

    /// One step along a direction: 1 right, 2 down, 3 down-right, 4 down-left, and their negatives the
    /// opposite ways. -1 beyond the edge.
    static int Step(int cell, int direction) {
        switch (direction) {
            case 1: return GetRightGrid(cell);
            case -1: return GetLeftGrid(cell);
            case 2: return GetBottomGrid(cell);
            case -2: return GetTopGrid(cell);
            case 3: return GetRBGrid(cell);
            case -3: return GetLTGrid(cell);
            case 4: return GetLBGrid(cell);
            case -4: return GetRTGrid(cell);
            default: return -1;
        }
    }
    /// The state `offset` steps along `direction`, a negative offset the other way.
    int GetGridAtPoint(int cell, int direction, int offset) const {
        // From cell 18, direction 3 and offset -2 become two steps of -3: 18, 9, 0. One more step
        // leaves the board and gives `kOffBoard`.
        if (offset < 0) {
            direction = -direction;
            offset = -offset;
        }
        for (int i = 0; i < offset && cell >= 0; ++i) cell = Step(cell, direction);
        return cell < 0 ? kOffBoard : GetGridType(cell);
    }

    // Judging a line

    /// Walks from `cell` both ways along `direction` over stones of `state`; `begin` is the end reached
    /// against the direction.
    ChessResult CheckLine(int cell, int direction, int state, WinType type) const {
        ChessResult result;
        // `cell` is counted without a look at its state, so it must already hold a stone of
        // `state`. With stones on 18, 19, 21 and 22, a new one on 20 gives begin 18, end 22 and
        // count 5.
        int begin = cell, end = cell, count = 1;
        for (int next = Step(begin, -direction); next >= 0 && grids[next] == state;
             next = Step(next, -direction)) {
            begin = next;
            ++count;
        }
        for (int next = Step(end, direction); next >= 0 && grids[next] == state;
             next = Step(next, direction)) {
            end = next;
            ++count;
        }
        result.count = count;
        result.beginGrid = begin;
        result.endGrid = end;
        if (count >= winLimit) {
            result.win = true;
            result.winner = state;
            result.winType = type;
        }
        return result;
    }
    ChessResult CheckHorizontal(int cell, int state) const {
        return CheckLine(cell, 1, state, WinType::horizontal);
    }
    ChessResult CheckVertical(int cell, int state) const {
        return CheckLine(cell, 2, state, WinType::vertical);
    }
    /// From the lower left to the upper right.
    ChessResult CheckForwardSlash(int cell, int state) const {
        return CheckLine(cell, -4, state, WinType::forwardSlash);
    }
    /// From the upper left to the lower right.
    ChessResult CheckBackSlash(int cell, int state) const {
        return CheckLine(cell, 3, state, WinType::backSlash);
    }

    ChessResult CheckChessWin(int cell) const {
        const int state = grids.at(cell);
        // When one stone completes two lines, the first in this order is the one returned and
        // drawn.
        for (const ChessResult& line : {CheckHorizontal(cell, state), CheckVertical(cell, state),
                                        CheckForwardSlash(cell, state), CheckBackSlash(cell, state)}) {
            if (line.win) return line;
        }
        ChessResult none;
        // Looked at only after the lines, so a five made on the last free cell is still a win.
        if (std::ranges::find(grids, kFree) == grids.end()) {
            none.win = true;
            none.winner = -1;
        }
        return none;
    }

    void DrawLine(const ChessResult& result) {
        if (result.winner < 0) return;
        const Ref<Node> line = result.winner == kPlayer ? circleLine : xLine;
        const Vec2 startPos = chessBtns.at(result.beginGrid)->AnchoredPosition();
        const Vec2 endPos = chessBtns.at(result.endGrid)->AnchoredPosition();
        const Vec2 along = endPos - startPos;
        line->SetActive(true);
        line->SetSize({8, along.Length()});
        // The line is an upright bar at rotation 0, while the angle is measured from the x axis,
        // so it needs 270 degrees more, the same as 90 less. A row gives 0 + 270, which lays the
        // bar flat; a column from top to bottom gives -90 + 270 = 180, upright again.
        line->SetRotation(std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float> + 270);
        line->SetAnchoredPosition((startPos + endPos) / 2);
    }

    // The opponent

    int AIRound() {
        int attack = -1, defence = -1, attackScore = 0, defenceScore = 0;
        for (int cell = 0; cell < std::ssize(grids); ++cell) {
            if (grids[cell] != kFree) continue;
            // Only a strictly higher score replaces the best so far, so of equal cells the lowest
            // index stays.
            if (const int score = Envaluate(cell, kOpponent, levelGrade); score > attackScore) {
                attackScore = score;
                attack = cell;
            }
        }
        for (int cell = 0; cell < std::ssize(grids); ++cell) {
            if (grids[cell] != kFree) continue;
            // The same rating from the player's side: a cell worth much to the player is one to
            // block.
            if (const int score = Envaluate(cell, kPlayer, levelGrade); score > defenceScore) {
                defenceScore = score;
                defence = cell;
            }
        }
        int chosen = -1;
        if (attackScore > 0 || defenceScore > 0) {
            // A tie goes to the opponent's own attack. An attack of 3400 against a defence of
            // 50000 blocks instead.
            chosen = attackScore >= defenceScore ? attack : defence;
        } else if (const auto free = std::ranges::find(grids, kFree); free != grids.end()) {
            chosen = static_cast<int>(free - grids.begin());
        }
        // Only the state is set here; `Place` sets it again and brings the button and picture into
        // line.
        if (chosen >= 0) grids[chosen] = kOpponent;
        return chosen;
    }

    /// What a cell `k` steps along must hold for a pattern.
    enum class Is { own, empty, notOwn };
    struct Pattern {
        LevelGrade from;
        int score;
        std::vector<std::pair<int, Is>> cells;
    };
    /// The patterns after the first, which scores the neighbour alone.
    static const std::vector<Pattern>& Patterns() {
        using enum LevelGrade;
        // Beyond the edge a cell is neither own nor empty but does pass as `notOwn`, so a pattern
        // ending in N also fits a line stopped by the edge.
        constexpr Is O = Is::own, E = Is::empty, N = Is::notOwn;
        static const std::vector<Pattern> patterns{
            {easy, 40000, {{1, O}, {2, O}, {3, O}, {4, O}, {5, E}}},
            {easy, 10000, {{1, O}, {2, O}, {3, O}, {4, O}, {5, N}}},
            {easy, 10000, {{-1, O}, {1, O}, {2, O}, {3, O}}},
            {easy, 10000, {{-2, O}, {-1, O}, {1, O}, {2, O}}},
            {easy, 3000, {{1, O}, {2, O}, {3, O}, {4, E}}},
            {medium, 3000, {{-2, E}, {-1, O}, {1, O}, {2, O}, {3, E}}},
            {medium, 3000, {{1, O}, {2, E}, {3, O}, {4, O}, {5, E}}},
            {medium, 3000, {{-1, O}, {-2, O}, {-3, E}, {-4, O}, {-5, E}}},
            {medium, 400, {{1, O}, {2, O}, {3, O}, {4, N}}},
            {hard, 400, {{-2, E}, {-1, O}, {1, O}, {2, O}, {3, N}}},
            {hard, 400, {{1, O}, {2, E}, {3, O}, {4, O}, {5, N}}},
            {hard, 400, {{-3, E}, {-2, O}, {-1, O}, {1, O}, {2, N}}},
            {hard, 400, {{1, O}, {2, O}, {3, E}, {4, O}, {5, N}}},
            {hard, 400, {{-2, O}, {-1, E}, {1, O}, {2, O}}},
            {hard, 400, {{-1, O}, {1, E}, {2, O}, {3, O}}},
            {hard, 400, {{-1, O}, {1, O}, {2, E}, {3, O}}},
            {hard, 400, {{-1, N}, {1, O}, {2, O}, {3, O}, {4, E}, {5, N}}},
            {hard, 500, {{-1, E}, {1, O}, {2, O}, {3, E}, {4, E}}},
            {hard, 500, {{1, E}, {2, O}, {3, O}, {4, E}, {5, E}}},
            {hard, 500, {{-2, E}, {-1, O}, {1, O}, {2, E}}},
            {hard, 500, {{1, O}, {2, E}, {3, O}, {4, E}}},
            {hard, 500, {{-2, E}, {-1, O}, {1, E}, {2, O}, {3, E}}},
            {hard, 500, {{1, O}, {2, E}, {3, E}, {4, O}, {5, E}}},
            {hard, 100, {{-2, E}, {-1, E}, {1, O}, {2, O}, {3, N}}},
            {hard, 100, {{1, E}, {2, E}, {3, O}, {4, O}, {5, N}}},
            {hard, 100, {{-1, E}, {1, E}, {2, O}, {3, O}, {4, N}}},
            {hard, 100, {{-3, E}, {-2, E}, {-1, O}, {1, O}, {2, N}}},
            {hard, 100, {{1, E}, {2, O}, {3, E}, {4, O}, {5, N}}},
            {hard, 100, {{-1, E}, {1, O}, {2, E}, {3, O}, {4, N}}},
            {hard, 100, {{-2, E}, {-1, O}, {1, E}, {2, O}, {3, N}}},
            {hard, 100, {{1, O}, {2, E}, {3, E}, {4, O}, {5, N}}},
            {hard, 100, {{-3, E}, {-2, O}, {-1, E}, {1, O}, {2, N}}},
            {hard, 100, {{-1, O}, {1, E}, {2, E}, {3, O}}},
            {hard, 100, {{-2, O}, {-1, E}, {1, E}, {2, O}}},
        };
        return patterns;
    }

    /// How much the free `cell` is worth to `player`, summed over the eight directions.
    int Envaluate(int cell, int player, LevelGrade grade) const {
        const auto holds = [&](int direction, int k, Is is) {
            const int state = GetGridAtPoint(cell, direction, k);
            switch (is) {
                case Is::own: return state == player;
                case Is::empty: return state == kFree;
                case Is::notOwn: return state != player;
            }
            return false;
        };
        int score = 0;
        // Both ways along each line are tried, so a pattern that is its own mirror image, such as
        // own stones at -2, -1, 1 and 2, counts twice: 20000.
        for (const int direction : {-4, -3, -2, -1, 1, 2, 3, 4}) {
            // A little chance that varies the choice between cells of like worth; the smallest
            // pattern score, 100, outweighs it within one direction.
            const int r = Random::Int(1, 10);
            score += holds(direction, 1, Is::own) ? r + 40 : r + 20;
            for (const Pattern& pattern : Patterns()) {
                if (pattern.from > grade) continue;
                if (std::ranges::all_of(pattern.cells,
                                        [&](const auto& c) { return holds(direction, c.first, c.second); }))
                    score += pattern.score;
            }
        }
        return score;
    }
};
TRICKLET_COMPONENT(Level_198);

}  // namespace tricklet
