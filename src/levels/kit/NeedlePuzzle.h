#pragma once

#include <string>
#include <vector>

#include "app/ui/OptionsPool.h"
#include "level/actors/Level_35_Trigger.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Throwing needles into a turning target. Each tap on a piece throws the waiting needle to the target's
/// lower edge in 0.1 s, where it sticks and turns with it; a needle that touches another loses the try, and
/// once all `numLimit` are in, and none has touched another for 0.5 s more, the level is won.
///
/// Template: `targetRect` (turned by the level), `tempRect` (a helper beside it), `starAn` (where the next
/// needle waits), `needleObj` (a needle whose pivot is its tip and whose name holds "needle", with a
/// collider and a `Level_35_Trigger`) and, if it likes, `guideText` for the needles left. Overrides of
/// `Bind` and `Init` call these first; the level turns `targetRect` in `OnUpdate`.
class NeedlePuzzle : public Puzzle {
protected:
    void Bind(Fields& f) override {
        f("targetRect", targetRect)("tempRect", tempRect)("starAn", starAn)("needleObj", optionsPool);
        f.Optional("guideText", guideText)("numLimit", numLimit)("rSp", rSp);
        f.State("currentNum", currentNum)("lose", lose);
    }
    void Init() override {
        Puzzle::Init();
        flight_.Stop();  // a needle on its way belongs to the try that threw it
        judge_.Stop();
        for (const Ref<Node>& needle : needles) {
            const Ref<Level_35_Trigger> relay = needle->Get<Level_35_Trigger>();
            relay->ClearAction();
            needle->SetActive(false);
            optionsPool.PushOne(relay);
        }
        needles.clear();
        lose = false;
        currentNum = numLimit;
        UpdateGuide();
        dir = -1;
    }
    /// After `Init` has set the target as it begins.
    void SpawnFirst() { curNeedle = SpawnNeedle(); }

    /// How far below its centre, in halves of its height, the target's edge lies.
    virtual float EdgeScale() const { return 1; }
    /// A needle has just stuck.
    virtual void OnStuck(Ref<Node> /*needle*/) {}
    /// Whether a tap may throw now.
    virtual bool CanThrow() const { return true; }

    void OnClick(Ref<OperateCell> cell) override {
        if (!cell || win || mask || !curNeedle || !CanThrow()) return;
        --currentNum;
        UpdateGuide();
        tempRect->SetPosition(targetRect->Position());
        tempRect->SetAnchoredPosition(tempRect->AnchoredPosition() -
                                      Vec2{0, EdgeScale() * 0.5f * targetRect->Size().y});
        const Ref<Node> needle = std::exchange(curNeedle, {});
        flight_ = Glide(needle, tempRect->Position(), 0.1f, {this, [this, needle] { Stick(needle); }});
    }

    Ref<Node> targetRect, tempRect, starAn;
    Ref<Text> guideText;
    OptionsPool<Level_35_Trigger> optionsPool;
    float rSp = 90;
    int numLimit = 10, currentNum = 0;
    /// -1 or 1.
    int dir = -1;
    bool lose = false;
    /// Every needle of this try.
    std::vector<Ref<Node>> needles;
    Ref<Node> curNeedle;

private:
    void UpdateGuide() {
        if (guideText) guideText->SetText(fmt::format("x {}", currentNum));
    }
    Ref<Node> SpawnNeedle() {
        const Ref<Level_35_Trigger> relay = optionsPool.PopOne();
        const Ref<Node> needle = relay;
        needle->SetParent(content, Keep::LocalPose);
        needle->SetScale(1);
        needle->SetPosition(starAn->Position());
        needle->SetRotation(0);
        needle->SetActive(true);
        relay->TriggetAction.Connect(this, [this](const std::string& name) { TriggetAction(name); });
        needles.push_back(needle);
        return needle;
    }
    void Stick(Ref<Node> needle) {
        needle->SetParent(targetRect, Keep::WorldPose);
        OnStuck(needle);
        if (currentNum > 0) {
            curNeedle = SpawnNeedle();
            return;
        }
        mask = true;
        judge_ = StartRoutine(CheckWin());
    }
    Routine CheckWin() {
        co_yield Seconds{0.5f};
        if (lose) co_return;
        Solve({}, 1);
    }
    void TriggetAction(const std::string& name) {
        if (lose || win || name.find("needle") == std::string::npos) return;
        mask = true;
        lose = true;
        FailAndRestart(content);
    }

    RoutineHandle flight_, judge_;
};

}  // namespace tricklet
