#include "levels/kit/HeldWay.h"
#include "levels/kit/PlatformPuzzle.h"

namespace tricklet {

/// A runner that stays where it is while the course scrolls past under it. The button `ctrlBtn` starts the
/// run, and every later press is a jump; anything named "block" ends the try, and "win" the level. Held
/// upside down, the phone turns the runner's gravity round, and he runs on the ceiling.
class Level_239 : public ScenePuzzle {
    /// Where `anchorL` starts, in the scene's units.
    static constexpr Vec2 kSceneOriPos{3.4f, 0};

    Ref<Node> guideText, lAn;
    Ref<OperateButton> ctrlBtn;
    /// Of the course, in the scene's units a second.
    float speed = 1;
    float gravityScale = 5;

    Ref<RabbitController> targetCtrl;
    Ref<Body> rigidbody2D;
    Ref<Node> sceneTran;
    /// The run has started.
    bool canOperate = false;
    Vec2 ctrlOroPos;

    void Bind(Fields& f) override {
        ScenePuzzle::Bind(f);
        f("guideText", guideText)("ctrlBtn", ctrlBtn)("lAn", lAn)("speed", speed)("gravityScale",
                                                                                  gravityScale);
        f.State("canOperate", canOperate);
    }
    void Start() override {
        ctrlBtn->PressActionNone = {this, [this] { CtrlBtnClick(); }};
        Animate(guideText).FadeAll(0, 0.8f).LoopForever();
        ScenePuzzle::Start();
    }
    void OnSceneMade() override {
        sceneTran = levelScene->anchorL;
        targetCtrl = levelScene->RabitCtrl;
        if (!sceneTran || !targetCtrl) return;
        rigidbody2D = targetCtrl->Get<Body>();
        ctrlOroPos = SceneCamera::ToWorld(lAn->Position());
        PutRunner();
        Listen(targetCtrl, [this](const std::string& name) { RabTriggetAction(name); });
    }
    void Init() override {
        ScenePuzzle::Init();
        canOperate = false;
        guideText->SetActive(true);
        PutRunner();
    }
    /// At the start, standing the right way up, with the course back where it began.
    void PutRunner() {
        if (!targetCtrl) return;
        sceneTran->SetLocalPosition(kSceneOriPos);
        targetCtrl->Release();
        targetCtrl->SetScale(1);
        rigidbody2D->SetGravityScale(gravityScale);
        targetCtrl->SetPosition(ctrlOroPos);
        targetCtrl->ResetRig();
        targetCtrl->xspeed = 0;
    }
    void CtrlBtnClick() {
        if (win || mask) return;
        if (std::exchange(canOperate, true)) {
            targetCtrl->Jump();
        } else {
            guideText->SetActive(false);
        }
    }
    void OnUpdate() override {
        ScenePuzzle::OnUpdate();
        if (!targetCtrl) return;
        if (canOperate) {
            targetCtrl->MoveRight();
            sceneTran->SetLocalPosition(sceneTran->LocalPosition() - Vec2{speed * Time::kStep, 0});
        }
        if (const HeldWay held = PhoneHeld(); held == HeldWay::UpsideDown) {
            targetCtrl->SetScale({1, -1});
            rigidbody2D->SetGravityScale(-gravityScale);
        } else if (held == HeldWay::Upright) {
            targetCtrl->SetScale(1);
            rigidbody2D->SetGravityScale(gravityScale);
        }
    }
    void RabTriggetAction(const std::string& name) {
        if (win || mask || (name != "block" && name != "win")) return;
        mask = true;
        canOperate = false;
        targetCtrl->Release();
        if (name == "win") {
            Solve(content);
        } else {
            FailAndRestart(content);
        }
    }
};
TRICKLET_COMPONENT(Level_239);

}  // namespace tricklet
