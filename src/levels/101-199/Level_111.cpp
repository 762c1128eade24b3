#include "levels/kit/Drive.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A car drives towards a bridge that cannot carry it. Tap the car to stop it before it passes
/// `anchorCenter`, then tap its passenger, who gets out and walks across; he wins on passing `anchorRight`.
/// Cues "stopped" when the car is stopped, and "out" when he gets out.
class Level_111 : public Puzzle {
    enum Picture { kBridge, kBrokenBridge, kCarWithPassenger, kEmptyCar };
    enum State { kDriving, kStopped, kWon, kCreated };
    static constexpr float kDriveSeconds = 10, kWalkSeconds = 5;

    Ref<OperateCell> resultCar, resultMan;
    Ref<Image> carImg, brigeImg;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    Ref<Node> manTran, carAnchor, anchorCenter, anchorRight, anchorEnd;
    /// At least one; the car's start is recorded with their places.
    std::vector<Ref<Node>> cellTrans;

    Vec2 carOri;
    bool recorded_ = false;
    int state = kCreated;
    bool carPause = false;
    RoutineHandle drive_, walk_;

    void Bind(Fields& f) override {
        f("resultCar", resultCar)("resultMan", resultMan)("carImg", carImg)("brigeImg", brigeImg);
        f("sprites", sprites)("manTran", manTran)("carAnchor", carAnchor)("cellTrans", cellTrans);
        f("anchorCenter", anchorCenter)("anchorRight", anchorRight)("anchorEnd", anchorEnd);
        f.State("state", state);
    }
    void Init() override {
        Puzzle::Init();
        state = kDriving;
        carPause = false;
        if (cellTrans.empty()) return;
        if (!std::exchange(recorded_, true)) carOri = HomeOf(resultCar);
        PutHome(cellTrans);
        Deactivate(manTran);
        walk_.Stop();
        brigeImg->SetSprite(sprites.at(kBridge));
        carImg->SetSprite(sprites.at(kCarWithPassenger));
        resultMan->GetNode().SetHittable(false);
        resultCar->SetPosition(carOri);
        drive_.Stop();
        drive_ = StartRoutine(DriveAlong(resultCar, carOri, anchorRight->Position(), kDriveSeconds,
                                         [this] { return !carPause; }));
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (state == kDriving && resultCar->Position().x > anchorCenter->Position().x) {
            carPause = true;
            brigeImg->SetSprite(sprites.at(kBrokenBridge));
            state = kStopped;
            FailAndRestart(content);
        } else if (state == kStopped && manTran->Position().x > anchorRight->Position().x) {
            state = kWon;
            Solve(content);
        }
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        if (state == kDriving && cell == resultCar) {
            state = kStopped;
            carPause = true;
            Cue("stopped");
            resultMan->GetNode().SetHittable(true);
        } else if (state == kStopped && cell == resultMan) {
            carImg->SetSprite(sprites.at(kEmptyCar));
            Cue("out");
            manTran->SetPosition(carAnchor->Position());
            Activate(manTran);
            walk_.Stop();
            walk_ = Glide(manTran, anchorEnd->Position(), kWalkSeconds);
        }
    }
};
TRICKLET_COMPONENT(Level_111);

}  // namespace tricklet
