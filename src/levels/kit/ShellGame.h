#pragma once

#include <functional>
#include <vector>

#include "app/text/LanguageManager.h"
#include "engine/motion/Curve.h"
#include "engine/ui/Button.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The cups game: a ball is shown under one of three cups, which then swap in pairs along arcs.
///
/// Template: `cupsTran` (the cups, each a piece), `cupsBoAn` (a spot inside each cup, which moves with it,
/// where the ball shows), `ballTran`, `curve` (the height of a swap's arc over its time, from 0 to 0), the
/// start button `beginBtn` and its label `btnText`, and `swapLimit`, the swaps of a shuffle. Overrides of
/// `Bind` and `Init` call these first.
class ShellGame : public Puzzle {
protected:
    void Bind(Fields& f) override {
        f("cupsTran", cupsTran)("cupsBoAn", cupsBoAn)("ballTran", ballTran)("curve", curve);
        f("beginBtn", beginBtn)("btnText", btnText)("swapLimit", swapLimit);
        f.State("realSpeed", realSpeed)("curSwap", curSwap);
    }
    void Start() override {
        LanguageManager::ChangeFont(btnText);
        btnText->SetFontSize(kLabelSize);
        SetLabel("level_begin");
        beginBtn->onPress.Connect(this, [this] {
            if (!win && !mask) BeginBtnClick();
        });
    }
    void Init() override {
        Puzzle::Init();
        for (RoutineHandle& move : moves_) move.Stop();  // nothing of the last try moves a cup of this one
        moves_.clear();
        if (cupOriPos.empty()) {
            for (const Ref<OperateCell>& cup : cupsTran) cupOriPos.push_back(cup->Position());
        }
        PutCupsBack();
        ballTran->SetActive(false);
        curSwap = swapLimit;
        beginBtn->SetActive(true);
    }

    virtual void BeginBtnClick() = 0;
    /// The last swap of a shuffle has ended.
    virtual void OnShuffled() = 0;
    /// A new shuffle has put the ball in this cup.
    virtual void OnBallCup(int cup) = 0;

    void PutCupsBack() {
        for (std::size_t i = 0; i < cupsTran.size(); ++i) cupsTran[i]->SetPosition(cupOriPos.at(i));
    }
    void SetLabel(std::string_view key) { btnText->SetText(LanguageManager::LanArabicFixer(GameText(key))); }

    /// A cup index other than the last one picked.
    int GetRandom() const {
        int pick = curRandom;
        while (pick == curRandom) pick = Random::Int(0, std::ssize(cupsTran));
        return pick;
    }

    /// Lifts cup `cup` over the ball and puts it down again; a negative `cup` first picks a new ball cup.
    /// `open` runs when the cup is up, `close` when it is down.
    void Lift(int cup, std::function<void()> close, std::function<void()> open) {
        Run(WaitBegin(cup, std::move(close), std::move(open)));
    }
    /// Swaps two cups, and goes on until `curSwap` runs out.
    void SwapCup() {
        const int a = curRandom = GetRandom();
        const int b = curRandom = GetRandom();
        Run(SwapCups(cupsTran.at(a), cupsTran.at(b)->Position(), realSpeed, 1, {}));
        Run(SwapCups(cupsTran.at(b), cupsTran.at(a)->Position(), realSpeed, -1, [this] {
            if (--curSwap > 0) {
                SwapCup();
            } else {
                OnShuffled();
            }
        }));
    }
    void Run(Routine routine) { moves_.push_back(StartRoutine(std::move(routine))); }

    static constexpr float kLift = 200, kLabelSize = 48;

    std::vector<Ref<OperateCell>> cupsTran;
    std::vector<Ref<Node>> cupsBoAn;
    Ref<Node> ballTran;
    Curve curve{{{0, 0}, {0.5f, 1, Ease::OutSine}, {1, 0, Ease::InSine}}};
    Ref<Button> beginBtn;
    Ref<Text> btnText;
    int swapLimit = 5, curSwap = 5, curRandom = -99;
    /// Seconds a swap takes.
    float realSpeed = 1;
    std::vector<Vec2> cupOriPos;

private:
    Routine WaitBegin(int cup, std::function<void()> close, std::function<void()> open) {
        if (cup < 0) {
            cup = GetRandom();
            OnBallCup(cup);
        }
        ballTran->SetPosition(cupsBoAn.at(cup)->Position());
        ballTran->SetActive(true);
        const Ref<OperateCell> lifted = cupsTran.at(cup);
        const Vec2 down = lifted->Position();
        Routine up = MoveTo(lifted, down + Vec2{0, kLift}, 0.5f);
        co_yield up;
        if (open) open();
        co_yield Seconds{1};
        Routine back = MoveTo(lifted, down, 0.3f);
        co_yield back;
        ballTran->SetActive(false);
        if (close) close();
    }
    /// One cup's arc to `to`: up by half the way for `direction` 1, down for -1.
    Routine SwapCups(Ref<OperateCell> cup, Vec2 to, float seconds, float direction,
                     std::function<void()> done) {
        const Vec2 from = cup->Position();
        const float lift = Distance(from, to) * 0.5f * direction;
        for (float t = 0; t <= seconds; t += Time::kStep) {
            const float x = from.x + (to.x - from.x) * Clamp01(t / seconds);
            cup->SetPosition({x, Lerp(from.y, from.y + lift, Clamp01(curve.Evaluate(t / seconds)))});
            co_yield NextStep{};
        }
        cup->SetPosition(to);
        if (done) done();
    }

    std::vector<RoutineHandle> moves_;
};

}  // namespace tricklet
