#include <cmath>
#include <optional>
#include <string>

#include "app/widgets/TimmerText.h"
#include "level/actors/RabbitCollision.h"
#include "levels/kit/ArcadePuzzle.h"
#include "levels/kit/Fliers.h"
#include "levels/kit/PlatformPuzzle.h"
#include "levels/kit/Reaction.h"

namespace tricklet {

/// Dodging in a physics scene. The finger drags the handle `moveRect` between four markers, and the scene's
/// ship `RaOri` follows it. Every `spawnCold` seconds an enemy appears on a random edge of the box that the
/// markers make, grows in, and flies straight at where the ship was when it appeared. One that touches the
/// ship ends the try (the hit mark `MoOri`, a cross, a new try after a second); `winLimit` that leave the box
/// win, and one that only just misses cues "nearMiss".
class Level_285 : public ScenePuzzle {
    enum Picture { kShip, kShipHit };

    Ref<Node> moveRect, Lan, Ran, Tan, Ban;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    Ref<TimmerText> timmerText;
    float spawnCold = 1, scaleSp = 0.4f, enemySp = 3;
    /// Centre to centre, in units of the scene: an enemy that passes the ship closer than this, and misses
    /// it, cues "nearMiss" here and in the scene.
    float nearPass = 1.8f;
    int winLimit = 3;

    Ref<Node> ctrlTar, bloodTran;
    Ref<Image> ctrlRender;
    Fliers enemies;
    SceneBorder sceneBorder;
    std::optional<Vec2> offPos;
    float emyTimmer = 0;
    /// Enemies that have left the box in this try.
    int index = 0;
    /// The last to appear.
    Ref<Node> enemy;

    void Bind(Fields& f) override {
        ScenePuzzle::Bind(f);
        f("moveRect", moveRect)("Lan", Lan)("Ran", Ran)("Tan", Tan)("Ban", Ban)("sprites", sprites);
        f("timmerText", timmerText)("spawnCold", spawnCold)("scaleSp", scaleSp)("enemySp", enemySp);
        f("winLimit", winLimit)("nearPass", nearPass);
        f.State("index", index)("mask", mask)("ship", ctrlTar)("enemy", enemy);
    }
    void OnSceneMade() override {
        ctrlTar = levelScene->RaOri;
        bloodTran = levelScene->MoOri;
        if (!ctrlTar || !bloodTran) return;
        bloodTran->SetActive(false);
        ctrlRender = ctrlTar->Get<Image>();
        ShowShip(kShip);
        if (const Ref<RabbitCollision> collision = ctrlTar->Get<RabbitCollision>()) {
            collision->TriggerGo.Connect(this, [this](Ref<Node> other) { Level_184_TriggerGo(other); });
        }
        enemies = Fliers(levelScene->enemyObj);
        sceneBorder = SceneBorder::Of(Lan, Ran, Tan, Ban);
        Steer();
    }
    void Init() override {
        ScenePuzzle::Init();
        InitGame();
    }
    void OnUpdate() override {
        ScenePuzzle::OnUpdate();
        if (win || mask || !ctrlTar) return;
        if (Input::I().IsPointerHeld()) {
            FollowWithin(moveRect, Input::I().Pointer(), offPos, Lan, Ran, Tan, Ban);
            Steer();
        }
        emyTimmer += Time::kStep;
        if (emyTimmer >= spawnCold) {
            SpawnEnemy();
            emyTimmer = 0;
        }
        enemies.Sweep(sceneBorder, [this](const Ref<BallController>& /*enemy*/) {
            timmerText->SetValue(std::to_string(++index));
            if (index < winLimit) return true;
            Solve(content);
            return false;
        });
        if (win) return;
        enemies.WatchPasses(ctrlTar->Position(), nearPass * levelScene->GetNode().WorldScale().x, [this] {
            Cue("nearMiss");
            Reaction::CueBelow(levelScene->GetNode(), "nearMiss");
        });
    }
    void OnRelease() override {
        ScenePuzzle::OnRelease();
        offPos.reset();
    }

    /// Starts a try. The ship stays where it is.
    void InitGame() {
        mask = win = false;
        offPos.reset();
        emyTimmer = 0;
        enemies.Clear();
        enemy = nullptr;
        if (bloodTran) bloodTran->SetActive(false);
        if (ctrlRender) ShowShip(kShip);
        index = 0;
        timmerText->SetValue("0");
    }
    void Steer() { ctrlTar->SetPosition(SceneCamera::ToWorld(moveRect->Position())); }
    void SpawnEnemy() {
        const Vec2 at = sceneBorder.RandomEdgePoint();
        enemy = &enemies.Spawn(*this, &levelScene->GetNode(), at, ctrlTar->Position(), scaleSp, enemySp)
                     ->GetNode();
        const Vec2 from = at - ctrlTar->Position();
        enemy->SetRotation(std::atan2(from.y, from.x) * kDegreesPerRadian);
    }
    void Level_184_TriggerGo(const Ref<Node>& other) {
        if (win || mask || other->Name().find("enemy") == std::string::npos) return;
        mask = true;
        bloodTran->SetPosition(other->Position());
        bloodTran->SetRotation(other->Rotation());
        bloodTran->SetActive(true);
        if (const Ref<BallController> ball = other->Get<BallController>()) ball->ResetRig();
        ShowShip(kShipHit);
        Fail(content);
        After(1, [this] { InitGame(); });
    }
    void ShowShip(Picture picture) { ctrlRender->SetSprite(sprites.at(picture)); }
};
TRICKLET_COMPONENT(Level_285);

}  // namespace tricklet
