#include <cmath>
#include <optional>
#include <string>

#include "app/widgets/TimmerText.h"
#include "level/actors/RabbitCollision.h"
#include "levels/kit/Fliers.h"
#include "levels/kit/PlatformPuzzle.h"
#include "levels/kit/Reaction.h"

namespace tricklet {

/// Dodging in a physics scene, with a catch. The finger drags the handle `moveRect` between four markers and
/// the scene's craft `RaOri` follows it. Enemies come in from random edges of the box that the markers make,
/// every `spawnEnemyCold` seconds, and energy balls (made from `energyObj`) every `spawnEnergyCold`; each
/// grows in and flies at where the craft was when it appeared. An enemy that touches the craft ends the try
/// (a cross, a new try after a second, the craft where it is); an energy ball that touches it is gone and
/// makes it `scaleAdd` larger. `winLimit` enemies that leave the box win, and one that only just misses cues
/// "nearMiss".
class Level_290 : public ScenePuzzle {
    enum Picture { kEnemy, kEnemyHit };

    Ref<Node> moveRect, Lan, Ran, Tan, Ban;
    Template energyObj;
    /// In the order of `Picture`.
    std::vector<Sprite> sprites;
    Ref<TimmerText> timmerText;
    float spawnEnemyCold = 1.5f, spawnEnergyCold = 2, scaleSp = 0.4f, enemySp = 3, enerSp = 3,
          scaleAdd = 0.3f;
    int winLimit = 3;
    /// Centre to centre, in units of the scene at the craft's first size: an enemy that passes closer than
    /// this, and misses, only just missed.
    float nearPass = 1.8f;

    Ref<Node> ctrlTar;
    Fliers enemies, energies;
    SceneBorder sceneBorder;
    std::optional<Vec2> offPos;
    float emyTimmer = 0, energyTimmer = 0, tempScale = 1;
    /// Enemies that have left the box in this try.
    int index = 0;
    /// The last of each to appear.
    Ref<Node> enemy, energy;

    void Bind(Fields& f) override {
        ScenePuzzle::Bind(f);
        f("moveRect", moveRect)("Lan", Lan)("Ran", Ran)("Tan", Tan)("Ban", Ban)("energyObj", energyObj);
        f("sprites", sprites)("timmerText", timmerText)("spawnEnemyCold", spawnEnemyCold);
        f("spawnEnergyCold", spawnEnergyCold)("scaleSp", scaleSp)("enemySp", enemySp)("enerSp", enerSp);
        f("scaleAdd", scaleAdd)("winLimit", winLimit)("nearPass", nearPass);
        f.State("index", index)("mask", mask)("craft", ctrlTar)("enemy", enemy)("energy", energy);
        f.State("tempScale", tempScale);
    }
    void OnSceneMade() override {
        ctrlTar = levelScene->RaOri;
        if (!ctrlTar) return;
        if (const Ref<RabbitCollision> collision = ctrlTar->Get<RabbitCollision>()) {
            collision->TriggerGo.Connect(this, [this](Ref<Node> other) { Level_184_TriggerGo(other); });
        }
        tempScale = 1;
        ctrlTar->SetScale(1);
        enemies = Fliers(levelScene->enemyObj);
        energies = Fliers(energyObj);
        sceneBorder = SceneBorder::Of(Lan, Ran, Tan, Ban);
        Steer();
    }
    void Init() override {
        ScenePuzzle::Init();
        offPos.reset();
        emyTimmer = 0;
        // The first energy ball comes on the first frame, the first enemy a while later.
        energyTimmer = spawnEnergyCold;
        enemies.Clear();
        energies.Clear();
        enemy = energy = nullptr;
        index = 0;
        timmerText->SetValue("0");
        if (ctrlTar) {
            Animate(ctrlTar).Kill();
            tempScale = 1;
            ctrlTar->SetScale(1);
        }
    }
    void OnUpdate() override {
        ScenePuzzle::OnUpdate();
        if (win || mask || !ctrlTar) return;
        if (Input::I().IsPointerHeld()) {
            FollowWithin(moveRect, Input::I().Pointer(), offPos, Lan, Ran, Tan, Ban);
            Steer();
        }
        emyTimmer += Time::kStep;
        if (emyTimmer >= spawnEnemyCold) {
            enemy = Spawn(enemies, enemySp);
            const Vec2 from = enemy->Position() - ctrlTar->Position();
            enemy->SetRotation(std::atan2(from.y, from.x) * kDegreesPerRadian + 180);
            ShowEnemy(enemy, kEnemy);
            emyTimmer = 0;
        }
        energyTimmer += Time::kStep;
        if (energyTimmer >= spawnEnergyCold) {
            energyTimmer = 0;
            energy = Spawn(energies, enerSp);
        }
        energies.Sweep(sceneBorder, [](const Ref<BallController>& /*ball*/) { return true; });
        enemies.Sweep(sceneBorder, [this](const Ref<BallController>& /*ball*/) {
            timmerText->SetValue(std::to_string(++index));
            if (index < winLimit) return true;
            Solve(content);
            return false;
        });
        if (win) return;
        const float within = nearPass * tempScale * levelScene->GetNode().WorldScale().x;
        enemies.WatchPasses(ctrlTar->Position(), within, [this] {
            Cue("nearMiss");
            Reaction::CueBelow(levelScene->GetNode(), "nearMiss");
        });
    }
    void OnRelease() override {
        ScenePuzzle::OnRelease();
        offPos.reset();
    }

    void Steer() { ctrlTar->SetPosition(SceneCamera::ToWorld(moveRect->Position())); }
    Ref<Node> Spawn(Fliers& kind, float speed) {
        return &kind.Spawn(*this, &levelScene->GetNode(), sceneBorder.RandomEdgePoint(), ctrlTar->Position(),
                           scaleSp, speed)
                    ->GetNode();
    }
    /// An enemy's picture is its own, or its child "look"'s, which may turn it to face the way it flies.
    void ShowEnemy(const Ref<Node>& ball, Picture picture) {
        const Ref<Node> look = ball->Find("look");
        if (const Ref<Image> image = (look ? look : ball)->Get<Image>())
            image->SetSprite(sprites.at(picture));
    }
    void Level_184_TriggerGo(const Ref<Node>& other) {
        if (win || mask) return;
        const std::string& name = other->Name();
        if (name.find("enemy") != std::string::npos) {
            mask = true;
            if (const Ref<BallController> ball = other->Get<BallController>()) ball->ResetRig();
            ShowEnemy(other, kEnemyHit);
            Fail(content);
            StartRoutine(WaitInit(1));
        } else if (name.find("energy") != std::string::npos) {
            other->SetActive(false);
            tempScale += scaleAdd;
            Animate(ctrlTar).Kill();
            Animate(ctrlTar).Scale(tempScale, scaleSp).SetEase(Ease::OutBack);
        }
    }
};
TRICKLET_COMPONENT(Level_290);

}  // namespace tricklet
