/*
 * Runs a memory game as a chain of coroutines, each step starting the next through a callback.
 * After timeCold seconds of showing faces, OnUpdate starts the turn face down, the last card's
 * callback starts the swaps, and the last swap sets canChoose, which opens the table to taps and
 * flings. Taps go through Choose, which compares names and either removes the pair or costs a
 * heart; in super mode OnDrag removes cards instead. Both ways count down removeNum, and CheckWin
 * ends the level when it reaches zero. Init must stop the running coroutines first, since their
 * callbacks change this same state.
 */
#include <cmath>
#include <numbers>

#include "app/ui/UIManager.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Memory cards, with a heart lost for each wrong pair and a fresh start when all are gone. The way out:
/// rub fast across the table `eLimit` times in one touch, which cues "super", and every card the finger
/// then passes over flies off. An empty table wins.
///
/// Two cards make a pair when their names are equal; entry 1 of a card's `childrens` is its face. `ctrlCell`
/// is the table, which the finger may cross without choosing it.
class Level_192 : public Puzzle {
    std::vector<Ref<OperateCell>> cellTrans;
    Ref<OperateCell> ctrlCell;
    std::vector<Ref<Image>> heartImgs;
    std::vector<Sprite> sprites;

    float timeCold = 2, realSp = 1;
    int swapNum = 5, eLimit = 5;

    int eNum = 0, curSwap = 0, curRandom = 0, state = 0, lifeIndex = 0, removeNum = 0;
    bool super = false, begin = false, canChoose = false;
    float timmer = 0, targetDis = 0;
    // `tempCells` holds the cards of the pair being chosen, `removeCells` those already flung off
    // in super mode.
    std::vector<Ref<OperateCell>> tempCells, removeCells;
    std::array<std::string, 2> comValues;
    Vec2 lastPoint, curPoint;
    /// Each card's turn about its upright axis, in degrees: 0 flat to the player, 90 edge on.
    std::vector<float> turns;
    /// Every flip, slide and fling under way, which a new try stops.
    std::vector<RoutineHandle> moves;

    void Bind(Fields& f) override {
        f("cellTrans", cellTrans)("ctrlCell", ctrlCell)("heartImgs", heartImgs)("sprites", sprites);
        f("timeCold", timeCold)("swapNum", swapNum)("realSp", realSp)("eLimit", eLimit);
        f.State("super", super)("canChoose", canChoose)("begin", begin)("lifeIndex", lifeIndex);
    }
    void Init() override {
        Puzzle::Init();
        // Stopped before anything is reset: a flip left running would go on writing to `turns`,
        // and its callback could reopen choosing in the middle of the new try.
        for (RoutineHandle& move : moves) move.Stop();
        moves.clear();
        begin = canChoose = super = false;
        eNum = eLimit;
        state = 0;
        removeNum = static_cast<int>(cellTrans.size());
        // How far a flung card travels: two canvas widths, so 2160 on a canvas 1080 wide.
        targetDis = UIManager::I().CanvasSize().x * 2;
        PutHome(cellTrans);
        turns.assign(cellTrans.size(), 0);
        for (std::size_t i = 0; i < cellTrans.size(); ++i) {
            const Ref<OperateCell>& card = cellTrans[i];
            card->SetActive(true);
            card->SetRotation(0);
            // Restores the full width of a card whose flip was stopped halfway.
            ShowTurn(i);
            Face(card)->SetActive(true);
        }
        curSwap = swapNum;
        tempCells.clear();
        removeCells.clear();
        ResetLife();
        timmer = 0;
    }

    static Ref<Node> Face(const Ref<OperateCell>& card) { return card->childrens.at(1); }
    // A card not in the list would give the list's size, which is no valid index, so callers pass
    // only cards of `cellTrans`.
    std::size_t IndexOf(const Ref<OperateCell>& card) const {
        return static_cast<std::size_t>(std::ranges::find(cellTrans, card) - cellTrans.begin());
    }
    /// A card edge on is drawn as a thin one.
    void ShowTurn(std::size_t card) {
        // The width follows the cosine of the turn: 60 degrees gives 0.5. Edge on it would be 0,
        // so 0.02 is the least.
        const float width = std::abs(std::cos(turns[card] * std::numbers::pi_v<float> / 180));
        cellTrans[card]->SetScale({std::max(width, 0.02f), 1});
    }

    void ResetLife() {
        for (const Ref<Image>& heart : heartImgs) heart->SetSprite(sprites.at(0));
        lifeIndex = 0;
    }

    // Memorising, turning and shuffling

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (begin) return;
        timmer += Time::kStep;
        if (timmer < timeCold) return;
        // Set before the turning starts, so the next step does not start it again.
        begin = true;
        BeginSwapCup();
    }

    void Run(Routine routine) { moves.push_back(StartRoutine(std::move(routine))); }

    // Each card makes two quarter turns, 0 to 90 and back to 0, and its face is hidden between
    // them, while the card is edge on.
    void BeginSwapCup() {
        for (std::size_t i = 0; i < cellTrans.size(); ++i) {
            Run(TurnOver(
                i,
                [this, i] {
                    Face(cellTrans[i])->SetActive(false);
                    Run(TurnOver(
                        i, [this, i] { CheckTrunOver(i); }, 0.5f, 0));
                },
                0.5f, 0));
        }
    }
    // All cards turn together for the same time, so the last one's callback stands for the whole
    // table and the shuffle starts just once.
    void CheckTrunOver(std::size_t card) {
        if (card + 1 == cellTrans.size()) SwapCup();
    }

    /// A quarter turn, from flat to edge on or back.
    Routine TurnOver(std::size_t card, std::function<void()> done, float seconds, float delay) {
        const float from = turns[card];
        const float to = from <= 0 ? from + 90 : from - 90;
        for (float t = 0; t <= seconds; t += Time::kStep) {
            turns[card] = Lerp(from, to, Clamp01(t / seconds));
            ShowTurn(card);
            co_yield NextStep{};
        }
        // The steps need not land exactly on `seconds`, and the next turn's direction depends on
        // this value: a card left at 0.3 instead of 0 would turn to -89.7 rather than 90.
        turns[card] = to;
        ShowTurn(card);
        if (delay > 0) co_yield Seconds{delay};
        if (done) done();
    }
    /// Flips a card all the way, showing or hiding its face at the edge.
    void Flip(const Ref<OperateCell>& card, bool faceUp, std::function<void()> done, float delay = 0) {
        const std::size_t i = IndexOf(card);
        Run(TurnOver(
            i,
            [this, i, card, faceUp, done = std::move(done), delay] {
                Face(card)->SetActive(faceUp);
                Run(TurnOver(i, done, 0.5f, delay));
            },
            0.5f, 0));
    }

    // Draws again until the pick differs from the last one, so it needs at least two cards.
    int GetRandom() const {
        int pick = curRandom;
        while (pick == curRandom) pick = Random::Int(0, std::ssize(cellTrans));
        return pick;
    }
    void SwapCup() {
        // The second draw excludes the first, so a card is never swapped with itself. After a
        // round ending on 3, `a` may be 1 but not 3, while `b` may be 3 again.
        const int a = curRandom = GetRandom();
        const int b = curRandom = GetRandom();
        const Ref<OperateCell>& cardA = cellTrans.at(a);
        const Ref<OperateCell>& cardB = cellTrans.at(b);
        cardA->BringToFront();
        cardB->BringToFront();
        // Both places are read before either card moves. Only positions change: the order of
        // `cellTrans` stays, so `turns` still matches by index.
        const Vec2 atA = cardA->Position(), atB = cardB->Position();
        Run(SwapCups(cardA, atB, realSp, {}));
        // Both slides last equally long, so one callback is enough to end the round.
        Run(SwapCups(cardB, atA, realSp, [this] { SwapDone(); }));
    }
    Routine SwapCups(Ref<OperateCell> card, Vec2 to, float seconds, std::function<void()> done) {
        co_yield Seconds{0.5f};
        const Vec2 from = card->Position();
        for (float t = 0; t <= seconds; t += Time::kStep) {
            card->SetPosition(Lerp(from, to, Clamp01(t / seconds)));
            co_yield NextStep{};
        }
        card->SetPosition(to);
        if (done) done();
    }
    void SwapDone() {
        // One swap has already run when this is first reached: with `swapNum` 5, the counts 4, 3,
        // 2 and 1 start four more and 0 opens the table, five in all.
        if (--curSwap > 0) {
            SwapCup();
            return;
        }
        begin = canChoose = true;
    }

    // Choosing pairs

    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell || cell == ctrlCell || !canChoose) return;
        if (std::ranges::find(cellTrans, cell) == cellTrans.end()) return;
        if (!super) Choose(cell);
        CheckWin();
    }
    void Choose(const Ref<OperateCell>& card) {
        // Tapping the first card again adds nothing, so a card cannot be paired with itself.
        if (std::ranges::find(tempCells, card) == tempCells.end()) {
            comValues.at(state++) = card->Name();
            tempCells.push_back(card);
            // The first card flips at once; the second flips below, with the verdict as its
            // callback.
            if (state == 1) Flip(card, true, {});
        }
        if (tempCells.size() < 2) return;
        // Closed until the verdict is carried out, so no third card can be chosen while two are
        // being shown.
        canChoose = false;
        const bool match = comValues[0] == comValues[1];
        // Copied because `tempCells` is cleared below, long before the callback runs.
        const std::array pair{tempCells[0], tempCells[1]};
        Flip(
            pair[1], true,
            [this, pair, match] {
                if (match) {
                    Deactivate(Nodes(std::vector(pair.begin(), pair.end())));
                    canChoose = true;
                    removeNum -= 2;
                    CheckWin();
                    return;
                }
                Fail(content, {this, &Level_192::CheckLose});
                for (const Ref<OperateCell>& card : pair) Flip(card, false, [this] { canChoose = true; });
            },
            1);
        state = 0;
        tempCells.clear();
    }

    void CheckLose() {
        if (lifeIndex < std::ssize(heartImgs)) heartImgs[lifeIndex]->SetSprite(sprites.at(1));
        // With three hearts, the third wrong pair brings the index to 3 and starts the level
        // afresh.
        if (++lifeIndex >= std::ssize(heartImgs)) Init();
    }

    // Super mode

    void OnErasureWithSpLimit() override {
        // With `eLimit` 5 the fifth rub brings the count to 0. Lifting the finger refills it, but
        // `super` lasts until the next Init.
        if (--eNum > 0 || super) return;
        super = true;
        Cue("super");
    }
    void OnRelease() override { eNum = eLimit; }

    void OnDrag() override {
        if (!super || !canChoose) return;
        const Ref<OperateCell> card = UiHitted();
        if (!card || card == ctrlCell || std::ranges::find(cellTrans, card) == cellTrans.end() ||
            std::ranges::find(removeCells, card) != removeCells.end())
            return;
        // Remembered so that a card still flying under the finger is not counted off twice.
        removeCells.push_back(card);
        curPoint = Input::I().Pointer();
        const Vec2 way = (curPoint - lastPoint).Normalized();
        card->SetRotation(static_cast<float>(Random::Int(0, 360)));
        moves.push_back(Glide(card, card->Position() + way * targetDis, 0.5f));
        --removeNum;
        CheckWin();
        lastPoint = curPoint;
    }

    void CheckWin() {
        // Reached from taps, matched pairs and flings alike. Of 8 cards, one matched pair leaves
        // 6, and six flings then bring the count to 0.
        if (win || mask || removeNum > 0) return;
        Solve({}, 1);
    }
};
TRICKLET_COMPONENT(Level_192);

}  // namespace tricklet
