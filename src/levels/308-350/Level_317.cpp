#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Shaking the phone `sharkLimit` times shakes `lockTran` off: it shrinks away in `lockSp` seconds, `door1`
/// gives way to `door2`, and `manTran` walks out along `manPath` in `manMoveSp` seconds, in front of what he
/// stood behind once he leaves the first point. The player's figure `youTran` leans to `youRotate` degrees,
/// with the face `youFace`. A tap on any piece is a cross.
class Level_317 : public Puzzle {
    static constexpr float kWinWait = 1, kHidden = 0;

    Ref<Node> manTran, youTran, door1, door2, youFace, lockTran;
    std::vector<Ref<Node>> manPath;
    float youRotate = -12, lockSp = 0.5f, manMoveSp = 2;

    /// `manPath`'s points, taken once.
    std::vector<Vec2> manPathArray;

    void Bind(Fields& f) override {
        f("manTran", manTran)("youTran", youTran)("door1", door1)("door2", door2)("youFace", youFace);
        f("lockTran", lockTran)("youRotate", youRotate)("lockSp", lockSp)("manPath", manPath);
        f("manMoveSp", manMoveSp);
        f.State("shakesLeft", shakesLeft);
    }
    void Init() override {
        Puzzle::Init();
        CountShakes();
        if (manPathArray.empty()) {
            for (const Ref<Node>& point : manPath) manPathArray.push_back(point->Position());
        }
        Animate(manTran).Kill();
        manTran->SetPosition(manPathArray.at(0));
        LeanTo(0);
        Animate(lockTran).Kill();
        lockTran->SetScale(1);
        door1->SetActive(true);
        door2->SetActive(false);
        youFace->SetActive(false);
        manTran->SendToBack();
    }

    void SharkDevice() override {
        Cue("shaken");
        if (!ShakenEnough() || win) return;
        Decide();
        youFace->SetActive(true);
        LeanTo(youRotate);
        Animate(lockTran).Scale(kHidden, lockSp).SetEase(Ease::InBack).OnComplete([this] { WalkOut(); });
    }
    void WalkOut() {
        door1->SetActive(false);
        door2->SetActive(true);
        Animate(manTran)
            .Path(manPathArray, manMoveSp)
            .SetEase(Ease::Linear)
            // Past the first point he has come out from behind what hid him.
            .OnWaypoint([this](int point) {
                if (point > 0) manTran->BringToFront();
            })
            .OnComplete([this] { Solve(content, kWinWait); });
    }
    /// Turns the figure to that angle on the screen, whatever its parents' turn.
    void LeanTo(float degrees) {
        youTran->SetRotation(youTran->Rotation() + degrees - youTran->WorldRotation());
    }

    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        Fail(cell);
    }
};
TRICKLET_COMPONENT(Level_317);

}  // namespace tricklet
