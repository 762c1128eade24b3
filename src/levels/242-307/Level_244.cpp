#include "app/ui/UIManager.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// An arrow `targetTran` leaves `oriAn` after `timeCold` (when `archerObjs[0]` gives way to `archerObjs[1]`)
/// and flies left at `speed` screen widths a second. While a finger that pressed `ctrlCell` stays left of
/// `arrowTran`, the hand `tempRect` follows it, `targetXOff` to its right; an arrow that reaches the held
/// hand is caught. One that gets past `loseAn` is a cross, and the level starts over. Just after the start
/// the scene is cued "drawing", for the archer to wind up before he shoots.
class Level_244 : public Puzzle {
    static constexpr float kTimeCold = 0.8f, kDrawFrom = 0.1f;

    Ref<OperateCell> ctrlCell;
    std::vector<Ref<Node>> archerObjs;
    Ref<Node> targetTran, oriAn, loseAn, arrowTran, tempRect;
    float speed = 1, targetXOff = 172;

    bool hold = false;
    float curSp = 0, timmer = 0;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("archerObjs", archerObjs)("targetTran", targetTran)("oriAn", oriAn);
        f("loseAn", loseAn)("arrowTran", arrowTran)("tempRect", tempRect)("speed", speed)("targetXOff",
                                                                                          targetXOff);
        f.State("hold", hold).State("timmer", timmer);
    }
    void Init() override {
        Puzzle::Init();
        hold = false;
        timmer = 0;
        targetTran->SetPosition(oriAn->Position());
        curSp = UIManager::I().ScreenSize().x * speed;
        archerObjs.at(0)->SetActive(true);
        archerObjs.at(1)->SetActive(false);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (win || mask) return;
        const bool drawn = timmer >= kDrawFrom;
        timmer += Time::kStep;
        if (!drawn && timmer >= kDrawFrom) Cue("drawing");
        if (timmer >= kTimeCold) {
            archerObjs.at(0)->SetActive(false);
            archerObjs.at(1)->SetActive(true);
            const Vec2 leftward = Vec2{-1, 0}.Rotated(targetTran->WorldRotation());
            targetTran->SetPosition(targetTran->Position() + leftward * curSp * Time::kStep);
        }
        if (hold && targetTran->Position().x <= tempRect->Position().x) {
            Solve(content);
            return;
        }
        if (targetTran->Position().x <= loseAn->Position().x) {
            mask = true;
            FailAndRestart(content);
        }
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        const Vec2 finger = Input::I().Pointer();
        if (target != ctrlCell || finger.x >= arrowTran->Position().x) return;
        tempRect->SetPosition(finger);
        tempRect->SetAnchoredPosition(tempRect->AnchoredPosition() + Vec2{targetXOff, 0});
        hold = true;
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        hold = false;
    }
};
TRICKLET_COMPONENT(Level_244);

}  // namespace tricklet
