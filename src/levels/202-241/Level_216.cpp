#include "engine/physics/Physics.h"
#include "level/actors/BallController.h"
#include "level/actors/RabbitCollision.h"
#include "levels/kit/PlatformPuzzle.h"
#include "levels/kit/Turning.h"

namespace tricklet {

/// A tilt course: the scene's ball `_BallCtrl` goes wherever the phone leans, as fast as it leans, and
/// leans the other way itself to keep its balance. A collider named "win" wins; one named "end" is a cross,
/// and the ball starts again at `RaOri`. Over ground on the layer "Water" named "line" the ball shows the
/// look `_Bottles[2]`, elsewhere `_Bottles[3]`; past the x of `_Bottles[0]` it stands straight, and past
/// that of `_Bottles[1]` it leans forward by 45 degrees.
class Level_216 : public ScenePuzzle {
    enum Anchor { kStraightFrom, kLeanFrom, kOnLineLook, kOffLineLook };
    static constexpr float kLeanDegrees = -45, kDegreesPerG = 90, kTurnPerSecond = 2;

    float hRay = 1, speed = 1;

    Ref<BallController> targetCtrl;
    Ref<Node> ctrlOroPos;
    std::vector<Ref<Node>> anchors;
    bool onLine_ = false;
    Ref<Node> penguin_;

    void Bind(Fields& f) override {
        ScenePuzzle::Bind(f);
        f("anchors", anchors)("hRay", hRay)("speed", speed);
        f.State("onLine", onLine_).State("ballNode", penguin_).State("ctrlOroPos", ctrlOroPos);
    }
    void OnSceneMade() override {
        if (!levelScene) return;
        TakeScene();
        if (!targetCtrl) return;
        targetCtrl->Get<RabbitCollision>()->TriggetAction.Connect(
            this, [this](const std::string& name) { RabTriggetAction(name); });
    }
    void Init() override {
        ScenePuzzle::Init();
        if (!levelScene) return;
        TakeScene();
        if (!targetCtrl) return;
        targetCtrl->SetPosition(ctrlOroPos->Position());
        targetCtrl->SetRotation(0);
        targetCtrl->ResetRig();
    }
    void TakeScene() {
        ctrlOroPos = levelScene->RaOri;
        anchors = levelScene->Bottles;
        ShowLook(true);
        targetCtrl = levelScene->BallCtrl;
        if (!targetCtrl) return;
        targetCtrl->speed = speed;
        penguin_ = &targetCtrl->GetNode();
    }
    void ShowLook(bool onLine) {
        onLine_ = onLine;
        anchors.at(kOnLineLook)->SetActive(onLine);
        anchors.at(kOffLineLook)->SetActive(!onLine);
    }

    void OnUpdate() override {
        ScenePuzzle::OnUpdate();
        if (win || mask || !targetCtrl) return;
        const Vec3 a = Input::I().Acceleration();
        Node& ball = targetCtrl->GetNode();
        const Vec2 down = Vec2{0, -1}.Rotated(ball.Rotation());
        const auto ground = Physics::RayCast(ball.Position(), down, hRay, "Water");
        ShowLook(ground && ground->node->Name() == "line");

        float targetRotation = a.x * kDegreesPerG;
        if (ball.Position().x > anchors.at(kLeanFrom)->Position().x) {
            targetRotation = kLeanDegrees;
        } else if (ball.Position().x > anchors.at(kStraightFrom)->Position().x) {
            targetRotation = 0;
        }
        TurnTowards(ball, targetRotation, kTurnPerSecond * Time::kStep);
        targetCtrl->Spit({a.x, a.y});
    }
    void RabTriggetAction(const std::string& name) {
        if (win || mask) return;
        if (name == "end") {
            mask = true;
            targetCtrl->ResetRig();
            FailAndRestart(content);
        } else if (name == "win") {
            targetCtrl->ResetRig();
            Solve(content);
        }
    }
};
TRICKLET_COMPONENT(Level_216);

}  // namespace tricklet
