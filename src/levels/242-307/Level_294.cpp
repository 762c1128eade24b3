/*
 * Runs a tapping round with two insects, moved by tweens and timed by an attack clock for each
 * side. Init resets both sides and sends out the first insect; after that OnUpdate starts new ones
 * through SpawnBug and turns expired clocks into Attack, while OnClick sends tapped ones away
 * through ChaseHome. The tween callbacks take an insect to its next stage and update the shared
 * counts and flags, so a method that sends an insect elsewhere kills its running tween first.
 * Setting mask or win halts both updates and taps.
 */
#include <string>

#include "app/widgets/TimmerText.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// Two insects take turns to come from their homes at the left and the right edge, run in to a loop near the
/// man and circle it, and `bugAttackTime` seconds after they appeared they go for him. A tap on one chases it
/// home: `winLimit` chased win, and one that reaches the man restarts the level. Whatever the outcome, both
/// stop where they are. A tap that only just misses an insect cues "nearMiss".
class Level_294 : public ArcadePuzzle {
    enum Face { kCalm, kWorried, kAttacked };
    static constexpr int kLeft = -1, kRight = 1;

    Ref<OperateCell> bugLCell, bugRCell;
    Ref<Node> bugLTran, bugRTran, Lan, Ran, falsePos;
    Ref<Image> manImg;
    /// In the order of `Face`.
    std::vector<Sprite> sprites;
    /// The loops of the right and of the left insect.
    std::vector<Ref<Node>> bugPath1, bugPath2;
    // bugAttackTime counts from the appearance, so the run in to the loop uses up part of it. With
    // the defaults, an insect spawned at 0 s attacks at 3.5 s, and one that follows at 1.5 s
    // attacks at about 5 s.
    float bugIdleSpeed = 2, bugRunSpeed = 1, bugAttackTime = 3.5f, bugAppearTimeCold = 1.5f;
    int winLimit = 3;
    Ref<TimmerText> timmerText;

    /// The insect is out and its attack clock runs.
    bool leftIdle = false, rightIdle = false;
    /// The insect is away from home, from its appearance until it is back.
    bool leftOut = false, rightOut = false;
    float leftTimmer = 0, rightTimmer = 0, apprearTimmer = 0;
    // curSide holds the side that appeared last, as 0 for left and 1 for right, not as kLeft or
    // kRight. bugNums counts the insects away from home, and index those chased since Init.
    int curSide = 0, bugNums = 0, bugIdleNums = 0, index = 0;
    std::vector<Vec2> bugPathArray1, bugPathArray2;
    Tween tweenerL, tweenerR;

    void Bind(Fields& f) override {
        f("bugLCell", bugLCell)("bugRCell", bugRCell)("bugLTran", bugLTran)("bugRTran", bugRTran)("Lan", Lan);
        f("Ran", Ran)("falsePos", falsePos)("manImg", manImg)("sprites", sprites)("bugPath1", bugPath1);
        f("bugPath2", bugPath2)("bugIdleSpeed", bugIdleSpeed)("bugRunSpeed", bugRunSpeed);
        f("bugAttackTime", bugAttackTime)("bugAppearTimeCold", bugAppearTimeCold)("winLimit", winLimit);
        f("timmerText", timmerText);
        f.State("index", index)("leftIdle", leftIdle)("rightIdle", rightIdle)("leftOut", leftOut);
        f.State("rightOut", rightOut)("leftTimmer", leftTimmer)("rightTimmer", rightTimmer);
    }
    void Init() override {
        ArcadePuzzle::Init();
        // ShowFace indexes sprites unchecked and SpawnBug takes the front of a loop, so neither
        // may run with less than this.
        if (sprites.size() <= kAttacked || bugPath1.empty() || bugPath2.empty()) {
            Log::Error("the insects need a loop each, and the man three faces");
            mask = true;
            return;
        }
        index = 0;
        timmerText->SetValue("0");
        apprearTimmer = 0;
        // Read once and kept: without the test the loops would gain the same points again each
        // time Init runs.
        if (bugPathArray1.empty()) {
            for (const Ref<Node>& point : bugPath1) bugPathArray1.push_back(point->Position());
            for (const Ref<Node>& point : bugPath2) bugPathArray2.push_back(point->Position());
        }
        leftIdle = rightIdle = leftOut = rightOut = false;
        leftTimmer = rightTimmer = 0;
        ShowFace(kCalm);
        bugLCell->GetNode().SetHittable(false);
        bugRCell->GetNode().SetHittable(false);
        // The kills come before the insects are put home: a tween left from the last round would
        // pull them away again, and its callback could lower the fresh bugNums.
        StopBugs();
        bugLTran->SetPosition(Lan->Position());
        bugRTran->SetPosition(Ran->Position());
        curSide = Random::Int(0, 2);
        bugNums = bugIdleNums = 0;
        SpawnBug(curSide == 1 ? kRight : kLeft);
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win) return;
        ShowFace(bugIdleNums > 0 ? kWorried : kCalm);
        apprearTimmer += Time::kStep;
        // With both insects out the clock keeps running, so once the cold time has passed, the
        // next one appears as soon as either is home.
        if (apprearTimmer >= bugAppearTimeCold && bugNums <= 1) {
            apprearTimmer = 0;
            // The sides take turns, but one whose insect is still out is passed over.
            int side = curSide == 1 ? kLeft : kRight;
            // One switch is enough, as bugNums of at most 1 means that a side is free. If the
            // right came last and the left is still out, side goes from -1 to 1 and the right
            // comes again.
            if (side == kLeft ? leftOut : rightOut) side = -side;
            curSide = side == kRight ? 1 : 0;
            SpawnBug(side);
        }
        if (leftIdle) leftTimmer += Time::kStep;
        if (leftIdle && leftTimmer >= bugAttackTime) Attack(kLeft);
        if (rightIdle) rightTimmer += Time::kStep;
        if (rightIdle && rightTimmer >= bugAttackTime) Attack(kRight);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask) return;
        if (!cell) {
            NearlyTapped();
            return;
        }
        if (cell == bugLCell) {
            ChaseHome(kLeft);
        } else if (cell == bugRCell) {
            ChaseHome(kRight);
        }
        timmerText->SetValue(std::to_string(index));
        if (index >= winLimit) {
            StopBugs();
            ShowFace(kCalm);
            Solve(content);
        }
    }

    void SpawnBug(int side) {
        apprearTimmer = 0;
        ++bugNums;
        const bool left = side == kLeft;
        const Ref<Node>& bug = left ? bugLTran : bugRTran;
        Tween& tweener = left ? tweenerL : tweenerR;
        Animate(bug).Kill();
        bug->SetPosition((left ? Lan : Ran)->Position());
        bug->SetScale({left ? -1.f : 1.f, 1});
        (left ? leftIdle : rightIdle) = true;
        (left ? leftOut : rightOut) = true;
        (left ? leftTimmer : rightTimmer) = 0;
        (left ? bugLCell : bugRCell)->GetNode().SetHittable(true);
        // The callback below refers to this member vector and to the tween member, not to locals,
        // so both are still there after SpawnBug returns.
        const std::vector<Vec2>& loop = left ? bugPathArray2 : bugPathArray1;
        tweener = Animate(bug)
                      .Move(loop.front(), bugRunSpeed)
                      .SetEase(Ease::Linear)
                      .OnComplete([this, bug, &tweener, &loop] {
                          ++bugIdleNums;
                          tweener = Animate(bug)
                                        .Path(loop, bugIdleSpeed, PathShape::CatmullRom)
                                        .SetEase(Ease::Linear)
                                        .LoopForever();
                      });
    }
    // The insect stays hittable on its way to the man, so a tap can still send it home until it
    // arrives.
    void Attack(int side) {
        const bool left = side == kLeft;
        const Ref<Node>& bug = left ? bugLTran : bugRTran;
        (left ? leftIdle : rightIdle) = false;
        Animate(bug).Kill();
        (left ? tweenerL : tweenerR) =
            Animate(bug).Move(falsePos->Position(), bugRunSpeed).SetEase(Ease::Linear).OnComplete([this] {
                // Both insects may be on the attack; the first to arrive sets mask, and a later
                // arrival must not fail the level again.
                if (mask || win) return;
                mask = true;
                StopBugs();
                ShowFace(kAttacked);
                FailAndRestart(content);
            });
    }
    // Turning hittable off keeps a second tap from counting the same insect twice. The chase
    // counts at the tap, but the side is free for a new insect only when the callback clears the
    // out flag.
    void ChaseHome(int side) {
        const bool left = side == kLeft;
        const Ref<Node>& bug = left ? bugLTran : bugRTran;
        (left ? leftIdle : rightIdle) = false;
        (left ? bugLCell : bugRCell)->GetNode().SetHittable(false);
        Animate(bug).Kill();
        bug->SetScale({left ? 1.f : -1.f, 1});
        --bugIdleNums;
        (left ? tweenerL : tweenerR) = Animate(bug)
                                           .Move((left ? Lan : Ran)->Position(), bugRunSpeed)
                                           .SetEase(Ease::Linear)
                                           .OnComplete([this, left] {
                                               --bugNums;
                                               (left ? leftOut : rightOut) = false;
                                           });
        ++index;
    }
    /// A tap close beside an insect that is out.
    void NearlyTapped() {
        const Vec2 at = Input::I().Pointer();
        for (const Ref<OperateCell>& bug : {bugLCell, bugRCell}) {
            if (!bug->GetNode().IsHittable()) continue;
            // Half the longer side plus nearMargin: an insect of 80 by 60 is nearly hit within 40
            // plus nearMargin of its position.
            const float reach = std::max(bug->GetNode().Size().x, bug->GetNode().Size().y) / 2 + nearMargin;
            if ((at - bug->Position()).Length() <= reach) {
                Cue("nearMiss");
                return;
            }
        }
    }
    void StopBugs() {
        Animate(bugLTran).Kill();
        Animate(bugRTran).Kill();
    }
    void ShowFace(Face face) { manImg->SetSprite(sprites[face]); }
};
TRICKLET_COMPONENT(Level_294);

}  // namespace tricklet
