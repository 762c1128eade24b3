#include "level/actors/BallController.h"
#include "level/actors/RabbitCollision.h"
#include "levels/kit/PlatformPuzzle.h"
#include "levels/kit/Turning.h"

namespace tricklet {

/// A tilt maze: the scene's ball `_BallCtrl` rolls the way the phone leans, as fast as it leans, and turns
/// with the sideways lean. It stays inside the rectangle of `_Bottles` (top, bottom, left, right), which the
/// level first lays over the nodes `boardAns` of its own screen. A collider named "win" wins.
class Level_243 : public ScenePuzzle {
    enum Limit { kTop, kBottom, kLeft, kRight };
    static constexpr float kDegreesPerG = 90, kTurnPerSecond = 2;

    /// Top, bottom, left and right, in the order of `Limit`.
    std::vector<Ref<Node>> boardAns;
    float speed = 1;

    Ref<BallController> targetCtrl;
    Ref<Node> ctrlOroPos;
    std::vector<Ref<Node>> anchors;
    float xRotate = 0;

    void Bind(Fields& f) override {
        ScenePuzzle::Bind(f);
        f("boardAns", boardAns)("speed", speed);
        f.State("ball", targetCtrl).State("ctrlOroPos", ctrlOroPos);
    }
    void OnSceneMade() override {
        if (!levelScene) return;
        ctrlOroPos = levelScene->RaOri;
        anchors = levelScene->Bottles;
        for (std::size_t i = 0; i < anchors.size() && i < boardAns.size(); ++i) {
            anchors[i]->SetPosition(SceneCamera::ToWorld(boardAns[i]->Position()));
        }
        targetCtrl = levelScene->BallCtrl;
        if (!targetCtrl) return;
        targetCtrl->SetPosition(ctrlOroPos->Position());
        targetCtrl->speed = speed;
        targetCtrl->Get<RabbitCollision>()->TriggetAction.Connect(
            this, [this](const std::string& name) { RabTriggetAction(name); });
        InitLimitCells({Ref<Node>(&targetCtrl->GetNode())});
    }
    void Init() override {
        ScenePuzzle::Init();
        xRotate = 0;
        if (!levelScene) return;
        targetCtrl = levelScene->BallCtrl;
        if (!targetCtrl) return;
        targetCtrl->speed = speed;
        targetCtrl->SetPosition(ctrlOroPos->Position());
    }

    void OnUpdate() override {
        ScenePuzzle::OnUpdate();
        if (win || mask || !targetCtrl) return;
        const Vec3 a = Input::I().Acceleration();
        xRotate = a.x;
        TurnTowards(targetCtrl->GetNode(), xRotate * kDegreesPerG, kTurnPerSecond * Time::kStep);
        targetCtrl->Spit({a.x, a.y});
    }
    /// Inside the rectangle of the four anchors, in the scene's units.
    void LimitCells(const std::vector<Ref<Node>>& cells) override {
        if (anchors.size() < 4) return;
        for (const Ref<Node>& cell : cells) {
            Vec2 at = cell->Position();
            at.y = std::min(at.y, anchors[kTop]->Position().y);
            at.y = std::max(at.y, anchors[kBottom]->Position().y);
            at.x = std::max(at.x, anchors[kLeft]->Position().x);
            at.x = std::min(at.x, anchors[kRight]->Position().x);
            if (at != cell->Position()) cell->SetPosition(at);
        }
    }
    void RabTriggetAction(const std::string& name) {
        if (win || mask || name != "win") return;
        // Home: it stops rolling, whichever way the phone still leans.
        targetCtrl->ResetRig();
        Solve(content);
    }
};
TRICKLET_COMPONENT(Level_243);

}  // namespace tricklet
