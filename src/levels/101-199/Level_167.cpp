#include "levels/kit/IndexNames.h"
#include "levels/kit/ShellGame.h"

namespace tricklet {

/// The cups game in three rounds. The third runs far too fast and is rigged: the ball always turns up
/// under another cup, until the chalked speed, `spCell`, is rubbed out `limitNum` strokes; then a fair
/// round at the first speed wins.
///
/// Each cup is named after its place in `cupsTran`. `stateImgs` mark the three rounds, `stateWinImgs` the
/// rounds won; `spText` shows the speed, and `cellText` the chalk, which fades with each stroke.
class Level_167 : public ShellGame {
    Ref<OperateCell> spCell;
    Ref<Text> cellText, spText;
    std::vector<Ref<Image>> stateImgs;
    std::vector<Ref<Node>> stateWinImgs;
    Color curCol{1, 0.69f, 0.18f, 1}, norCol{0.83f, 0.83f, 0.83f, 1}, textCol{1, 1, 1, 1};
    int limitNum = 5;

    int curSpeed = 1, state = 0, winState = 0, index = 0, tempSwap = 0;
    float ratio = 1;
    bool canWin = false, flag = false, begin = false, canOpe = true, canOpen = false;
    std::string winCupIndex;

    void Bind(Fields& f) override {
        ShellGame::Bind(f);
        f("spCell", spCell)("spText", spText)("stateImgs", stateImgs).Optional("cellText", cellText);
        f("stateWinImgs", stateWinImgs)("curCol", curCol)("norCol", norCol)("textCol", textCol);
        f("limitNum", limitNum);
        f.State("state", state)("winState", winState)("canOpen", canOpen)("canOpe", canOpe);
        f.State("winCupIndex", winCupIndex)("canWin", canWin)("flag", flag);
    }
    void Init() override {
        ShellGame::Init();
        RequireIndexNames(cupsTran, "cupsTran");
        canWin = flag = begin = canOpen = false;
        canOpe = true;
        curSpeed = 1;
        realSpeed = 0.7f;
        ShowSpeed();
        spCell->SetActive(false);
        tempSwap = curSwap = swapLimit;
        state = winState = 0;
        for (const Ref<Image>& mark : stateImgs) {
            mark->SetActive(true);
            mark->SetColor(norCol);
        }
        Deactivate(stateWinImgs);
        index = limitNum;
        if (cellText) {
            cellText->SetColor(textCol);
            ratio = 1.f / static_cast<float>(index);
        }
    }
    void ShowSpeed() { spText->SetText(fmt::format("X {}", curSpeed)); }

    void BeginBtnClick() override {
        if (begin || !canOpe) return;
        if (winState == 1) flag = true;
        beginBtn->SetActive(false);
        begin = true;
        canOpe = false;
        stateImgs.at(state)->SetColor(curCol);
        curSwap = tempSwap;
        Lift(-1, [this] { SwapCup(); }, {});
    }
    void OnBallCup(int cup) override { winCupIndex = std::to_string(cup); }
    void OnShuffled() override { canOpe = canOpen = true; }

    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell || !canOpe || !canOpen) return;
        if (std::ranges::find(cupsTran, cell) == cupsTran.end()) return;
        const int ballCup = std::stoi(winCupIndex);
        if (cell->Name() == winCupIndex) {
            Right(ballCup);
        } else {
            Reveal(ballCup);
        }
        canOpen = begin = false;
    }
    void Right(int ballCup) {
        const int s = state;
        if (s < 2 || (canWin && !flag && winState == 2)) {
            Lift(
                ballCup,
                [this] {
                    canOpe = true;
                    beginBtn->SetActive(true);
                },
                [this, s] {
                    stateWinImgs.at(s)->SetActive(true);
                    stateImgs.at(s)->SetActive(false);
                    if (canWin) Solve(content, 1);
                });
        }
        if (s == 0) {
            state = 1;
            curSpeed = 2;
            realSpeed = 0.4f;
        } else if (s == 1) {
            state = 2;
            winState = 1;
            curSpeed = 1;
            spCell->SetActive(true);
            realSpeed = 0.08f;
            tempSwap = swapLimit * 4;
        } else if (flag) {
            // The rigged answer: the ball turns up under the cup beside it.
            Reveal(ballCup - 1 < 0 ? 2 : ballCup - 1);
        }
        ShowSpeed();
        SetLabel("level_next_round");
    }
    /// Lifts `cup` with the ball under it, shows the cross and shuffles again.
    void Reveal(int cup) {
        if (winState == 2) flag = false;
        curSwap = tempSwap;
        Lift(
            cup,
            [this] {
                canOpe = true;
                BeginBtnClick();
            },
            [this] { Fail(content); });
    }

    void OnErasure() override {
        if (!target || !canOpe || target != spCell) return;
        --index;
        if (cellText) cellText->SetColor(textCol.WithAlpha(ratio * static_cast<float>(index)));
        if (index > 0) return;
        state = winState = 2;
        spCell->SetActive(false);
        realSpeed = 0.7f;
        tempSwap = swapLimit;
        canWin = true;
    }
};
TRICKLET_COMPONENT(Level_167);

}  // namespace tricklet
