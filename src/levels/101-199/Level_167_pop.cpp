#include <fmt/format.h>

#include "levels/kit/ShellGame.h"

namespace tricklet {

/// The cups game in which the ball never shows under a lifted cup: it is stuck inside. Shake the cup it
/// went under, rubbing fast across it `shakeL` + 1 times, and it drops out; then tap it, `resultC`. Lifting
/// the ball's cup cues "lifted" and its index, for the scene to give it away; a new shuffle cues "shuffled"
/// and the ball's fall "ballOut".
class Level_167_pop : public ShellGame {
    Ref<OperateCell> resultC;
    int shakeL = 4;

    Ref<OperateCell> winCell;
    int winIndex = 0, shaking = 0;
    Vec2 ballOaiBot;
    std::vector<Ref<OperateCell>> cellState;
    bool begin = false, canOpen = false, canWin = false;
    /// Whether the cups answer fingers: not while they are being shuffled.
    bool cupsLive = false;
    Tween fall;
    std::vector<RoutineHandle> lifts;

    void Bind(Fields& f) override {
        ShellGame::Bind(f);
        f("resultC", resultC)("shakeL", shakeL);
        f.State("winCell", winCell)("canOpen", canOpen)("canWin", canWin)("shaking", shaking)("begin", begin);
    }
    void Init() override {
        const bool first = cupOriPos.empty();
        ShellGame::Init();
        if (first) ballOaiBot = cupsBoAn.at(0)->Position();
        StopLifts();
        cupsLive = false;
        begin = canOpen = canWin = false;
        realSpeed = 0.4f;
        cellState.clear();
        shaking = shakeL;
    }

    void BeginBtnClick() override {
        if (begin) return;
        beginBtn->SetActive(false);
        begin = true;
        canWin = false;
        curSwap = swapLimit;
        shaking = shakeL;
        cellState.clear();
        cupsLive = false;
        StopLifts();
        Cue("shuffled");
        ballTran->SetActive(false);
        PutCupsBack();
        Lift(-1, [this] { SwapCup(); }, {});
    }
    void OnBallCup(int cup) override {
        winIndex = cup;
        winCell = cupsTran.at(cup);
    }
    void OnShuffled() override {
        begin = false;
        canOpen = true;
        cupsLive = true;
        beginBtn->SetActive(true);
    }

    /// Stops the cups and the ball where they are, for the cups to go back.
    void StopLifts() {
        for (RoutineHandle& lift : lifts) lift.Stop();
        lifts.clear();
        fall.Kill();
    }

    bool Live(const Ref<OperateCell>& cell) const {
        if (cell == resultC) return true;
        return cupsLive && std::ranges::find(cupsTran, cell) != cupsTran.end();
    }

    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell || !canOpen || !Live(cell)) return;
        if (canWin && cell == resultC) Solve(cell);
        if (std::ranges::find(cellState, cell) != cellState.end()) return;
        cellState.push_back(cell);
        lifts.push_back(Glide(cell, cell->Position() + Vec2{0, kLift}, 0.5f));
        if (cell == winCell && !canWin) Cue(fmt::format("lifted{}", winIndex));
    }

    void OnErasureWithSpLimit() override {
        if (win || mask || !canOpen || !target || canWin || target != winCell || !cupsLive) return;
        if (--shaking >= 0) return;
        shaking = shakeL;
        canWin = true;
        Cue("ballOut");
        ballTran->SetPosition(cupsBoAn.at(winIndex)->Position());
        ballTran->SetActive(true);
        ballOaiBot.x = ballTran->Position().x;
        fall = Animate(ballTran).Move(ballOaiBot, 1).SetEase(Ease::OutBounce);
    }
};
TRICKLET_COMPONENT(Level_167_pop);

}  // namespace tricklet
