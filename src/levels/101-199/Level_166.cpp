#include "levels/kit/PlatformPuzzle.h"

namespace tricklet {

/// A race that the player's racer, the tortoise, always loses to the hare. Each runner carries a marker, the
/// gold star `hou1Cell` showing the player's; dropped on the other marker before go, it changes places with
/// it, and then the hare's arrival wins.
class Level_166 : public RacePuzzle {
    Ref<OperateCell> hou1Cell, hou2Cell;
    /// Racer 1 is the scene's `_monkyCtrl`, racer 2 its `_HouseCtrl`.
    Ref<RabbitController> houseC1, houseC2;
    Ref<Node> hou1Ori, hou2Ori;
    /// Where each marker is shown: over one runner or the other.
    Ref<Node> hou1ManAn, hou2ManAn, canWinAn;
    /// The markers were swapped when go was pressed.
    bool canWin = false;

    void Bind(Fields& f) override {
        RacePuzzle::Bind(f);
        f("hou1Cell", hou1Cell)("hou2Cell", hou2Cell);
        f.State("canWin", canWin);
    }
    void OnSceneMade() override {
        hou1ManAn = levelScene->anchorL;
        hou2ManAn = canWinAn = levelScene->anchorEnd;
        hou1Ori = levelScene->MoOri;
        hou2Ori = levelScene->HouOri;
        houseC1 = levelScene->monkyCtrl;
        houseC2 = levelScene->HouseCtrl;
        if (!houseC1 || !houseC2) return;
        Listen(houseC1, [this](const std::string& name) { CheckWin(name, canWin ? kLoser : kWinner); });
        Listen(houseC2, [this](const std::string& name) { CheckWin(name, canWin ? kWinner : kLoser); });
        ResetPlayer();
    }
    void Init() override {
        RacePuzzle::Init();
        canWin = false;
        if (levelScene) {
            hou1ManAn = levelScene->anchorL;
            hou2ManAn = canWinAn = levelScene->anchorEnd;
        }
        hou1Cell->CanMove = hou2Cell->CanMove = true;
        ResetPlayer();
    }
    void ResetPlayer() {
        allStop = true;
        if (!hou1ManAn || !houseC1 || !houseC2) return;
        houseC2->SetPosition(hou2Ori->Position());
        houseC1->SetPosition(hou1Ori->Position());
        PutMarkers();
    }
    void PutMarkers() {
        PutOver(hou1Cell->GetNode(), *hou1ManAn);
        PutOver(hou2Cell->GetNode(), *hou2ManAn);
    }
    void OnRelease() override {
        if (!target) return;
        const bool swap = (target == hou1Cell && UiHitted(hou1Cell->Position(), 0) == hou2Cell) ||
                          (target == hou2Cell && UiHitted(hou2Cell->Position(), 1) == hou1Cell);
        if (swap) std::swap(hou1ManAn, hou2ManAn);
        if (hou1ManAn) PutMarkers();
    }
    void CtrlGoBtn_ClickAction() override {
        if (!allStop) return;
        hou1Cell->CanMove = hou2Cell->CanMove = false;
        allStop = false;
        canWin = hou1ManAn == canWinAn;
    }
    // The race goes on while the level is masked, so that the loser is seen to arrive.
    void Update() override {
        RacePuzzle::Update();
        if (!houseC1 || !houseC2) return;
        if (allStop) {
            Hold(houseC1);
            Hold(houseC2);
            return;
        }
        PutMarkers();
        houseC1->MoveRight();
        houseC2->MoveRight();
    }
};
TRICKLET_COMPONENT(Level_166);

}  // namespace tricklet
