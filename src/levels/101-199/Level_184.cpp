#include <optional>

#include "level/actors/RabbitCollision.h"
#include "levels/kit/PlatformPuzzle.h"

namespace tricklet {

/// One ball for ten bottles. The launcher `targetCell` sits on the ball: a drag anywhere turns it, a pinch on
/// it sizes the ball, and a tap launches it. A ball of the size it starts with passes through eight of them
/// at most; a big one takes all ten before it reaches the scene's edge, named "end".
class Level_184 : public ScenePuzzle {
    Ref<OperateCell> targetCell;
    /// The aiming arrow, until the launch.
    Ref<Node> airObj, ballOriPos;
    float ballSp = 5, minScale = 0.3f, maxScale = 2, showScale = 1;
    int battleNum = 10;

    Ref<BallController> ballCtrl;
    /// Bottles hit so far, each counted once.
    int index = 0;
    std::vector<Ref<Node>> triObjs;
    /// A pinch happened since the last release.
    bool scale = false, launched = false;
    /// What the launcher's angle was ahead of the finger's when the aiming drag began.
    std::optional<float> offRotate;

    void Bind(Fields& f) override {
        ScenePuzzle::Bind(f);
        f("targetCell", targetCell)("airObj", airObj)("ballOriPos", ballOriPos)("ballSp", ballSp)("battleNum",
                                                                                                  battleNum);
        f("minScale", minScale)("maxScale", maxScale)("showScale", showScale);
        f.State("index", index)("launched", launched);
    }
    void OnSceneMade() override {
        ballCtrl = levelScene->BallCtrl;
        if (!ballCtrl) return;
        ballCtrl->SetPosition(SceneCamera::ToWorld(ballOriPos->Position()));
        ballCtrl->Get<RabbitCollision>()->TriggerGo.Connect(this,
                                                            [this](Ref<Node> other) { TriggerGo(other); });
        ballCtrl->speed = ballSp;
    }
    void Init() override {
        ScenePuzzle::Init();
        scale = launched = false;
        index = 0;
        airObj->SetActive(true);
        if (levelScene) {
            for (const Ref<Node>& bottle : levelScene->Bottles) bottle->SetRotation(0);
            ballCtrl = levelScene->BallCtrl;
            ballCtrl->ResetRig();
            ballCtrl->SetPosition(SceneCamera::ToWorld(ballOriPos->Position()));
            ballCtrl->SetScale(showScale);
        }
        offRotate.reset();
        targetCell->SetPosition(ballOriPos->Position());
        targetCell->SetRotation(0);
        targetCell->SetScale(showScale);
        target = nullptr;
        triObjs.clear();
    }
    void OnUpdate() override {
        ScenePuzzle::OnUpdate();
        if (ballCtrl) PutOver(targetCell->GetNode(), ballCtrl->GetNode());
    }
    void OnDrag() override {
        if (scale || launched) return;
        const float fingerAngle = (Input::I().Pointer() - targetCell->Position()).Angle();
        if (!offRotate) offRotate = targetCell->Rotation() - fingerAngle;
        targetCell->SetRotation(fingerAngle + *offRotate);
    }
    void OnScale(float value) override {
        if (target != targetCell || launched) return;
        const float size = Pinch(targetCell, value, minScale, maxScale);
        scale = true;
        if (ballCtrl) ballCtrl->SetScale(size);
    }
    void OnRelease() override {
        if (!scale && target == targetCell && !launched && ballCtrl) {
            launched = true;
            const float angle = targetCell->Rotation() / kDegreesPerRadian;
            ballCtrl->Spit(Vec2{-std::sin(angle), std::cos(angle)});
            airObj->SetActive(false);
        }
        offRotate.reset();
        scale = false;
        target = nullptr;
    }
    void TriggerGo(const Ref<Node>& other) {
        if (other->Name() == "bottle") {
            other->SetRotation(static_cast<float>(Random::Int(90, 360)));
            if (std::ranges::find(triObjs, other) == triObjs.end()) {
                triObjs.push_back(other);
                ++index;
            }
        } else if (other->Name() == "end" && !mask) {
            // The first edge that it reaches judges; the ball stops there.
            mask = true;
            ballCtrl->ResetRig();
            index < battleNum ? FailAndRestart(content) : Solve(content, 1);
        }
    }
};
TRICKLET_COMPONENT(Level_184);

}  // namespace tricklet
