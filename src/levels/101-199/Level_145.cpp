#include "levels/kit/PlatformPuzzle.h"

namespace tricklet {

/// A race that Milo cannot win by running: each press of go makes him dash for `timeCold` seconds at 0.8 m/s,
/// and Theo runs faster by himself. Holding a finger on Theo (the pad `houOpe`, which follows him) holds him.
class Level_145 : public RacePuzzle {
    static constexpr float kDashSpeed = 0.8f;

    /// Pads that follow the racers; holding `houOpe` holds Theo.
    Ref<OperateMove> rabOpe, houOpe;
    Ref<RabbitController> rabitC, houseC;
    Ref<Node> rabOriPos, houOriPos;
    float oriXSp = 0, oriYSp = 0;
    float timeCold = 0.3f, timmer = 0;
    bool SpUp = false, rabCanMove = false, houCanMove = true;

    void Bind(Fields& f) override {
        RacePuzzle::Bind(f);
        f("rabOpe", rabOpe)("houOpe", houOpe)("timeCold", timeCold);
        f.State("rabCanMove", rabCanMove)("houCanMove", houCanMove);
    }
    void OnSceneMade() override {
        houOpe->DownCallBack.Connect(this, [this] {
            houCanMove = false;
            if (houseC) houseC->ResetRig();
        });
        houOpe->PointUpBack.Connect(this, [this] { houCanMove = true; });
        rabOriPos = levelScene->RaOri;
        houOriPos = levelScene->HouOri;
        rabitC = levelScene->RabitCtrl;
        houseC = levelScene->HouseCtrl;
        if (!rabitC) return;
        oriXSp = rabitC->xspeed;
        oriYSp = rabitC->yspeed;
        Listen(rabitC, [this](const std::string& name) { CheckWin(name, kWinner); });
        Listen(houseC, [this](const std::string& name) { CheckWin(name, kLoser); });
        ResetPlayer();
    }
    void Init() override {
        RacePuzzle::Init();
        if (rabitC && oriYSp != 0) {
            rabitC->xspeed = oriXSp;
            rabitC->yspeed = oriYSp;
        }
        ResetPlayer();
    }
    void ResetPlayer() {
        timmer = 0;
        SpUp = rabCanMove = false;
        allStop = houCanMove = true;
        if (!rabOriPos || !rabitC || !houseC) return;
        rabitC->SetPosition(rabOriPos->Position());
        houseC->SetPosition(houOriPos->Position());
        PutOver(rabOpe->GetNode(), rabitC->GetNode());
        PutOver(houOpe->GetNode(), houseC->GetNode());
    }
    void CtrlGoBtn_ClickAction() override {
        if (std::exchange(allStop, false)) jumpText->SetKey("level_go");
        if (rabitC) rabitC->xspeed = kDashSpeed;
        rabCanMove = SpUp = true;
        timmer = 0;
    }
    // The race goes on while the level is masked, so that the loser is seen to arrive.
    void Update() override {
        RacePuzzle::Update();
        if (SpUp && (timmer += Time::kStep) >= timeCold) {
            if (rabitC) rabitC->xspeed = oriXSp;
            SpUp = rabCanMove = false;
        }
        if (!rabitC || !houseC) return;
        PutOver(rabOpe->GetNode(), rabitC->GetNode());
        PutOver(houOpe->GetNode(), houseC->GetNode());
        if (allStop) {
            Hold(rabitC);
            Hold(houseC);
            return;
        }
        rabCanMove ? rabitC->MoveRight() : Hold(rabitC);
        houCanMove ? houseC->MoveRight() : Hold(houseC);
    }
};
TRICKLET_COMPONENT(Level_145);

}  // namespace tricklet
