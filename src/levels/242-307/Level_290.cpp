#include <cmath>
#include <string>

#include "levels/kit/DodgePuzzle.h"

namespace tricklet {

/// Dodging in a physics scene, with a catch. The finger drags the handle `moveRect` between four markers and
/// the scene's craft `RaOri` follows it. Enemies come in from random edges of the box that the markers make,
/// every `spawnEnemyCold` seconds, and energy balls (made from `energyObj`) every `spawnEnergyCold`; each
/// grows in and flies at where the craft was when it appeared. An enemy that touches the craft ends the try
/// (a cross, a new try after a second, the craft where it is); an energy ball that touches it is gone and
/// makes it `scaleAdd` larger. `winLimit` enemies that leave the box win, and one that only just misses cues
/// "nearMiss".
class Level_290 : public DodgePuzzle {
    /// The order of `sprites`.
    enum Picture { kEnemy, kEnemyHit };

    Template energyObj;
    std::vector<Sprite> sprites;
    float spawnEnemyCold = 1.5f, spawnEnergyCold = 2, enerSp = 3, scaleAdd = 0.3f;

    Fliers energies;
    float energyTimmer = 0, tempScale = 1;
    /// The last to appear.
    Ref<Node> energy;

    void Bind(Fields& f) override {
        ScenePuzzle::Bind(f);
        BindDodge(f);
        f("energyObj", energyObj)("sprites", sprites)("spawnEnemyCold", spawnEnemyCold);
        f("spawnEnergyCold", spawnEnergyCold)("enerSp", enerSp)("scaleAdd", scaleAdd);
        f.State("craft", ctrlTar)("energy", energy)("tempScale", tempScale);
    }
    void OnSceneMade() override {
        if (!TakeCraft()) return;
        tempScale = 1;
        ctrlTar->SetScale(1);
        energies = Fliers(energyObj);
    }
    void Init() override {
        DodgePuzzle::Init();
        ClearEnemies();
        // The first energy ball comes on the first frame, the first enemy a while later.
        energyTimmer = spawnEnergyCold;
        energies.Clear();
        energy = nullptr;
        if (ctrlTar) {
            Animate(ctrlTar).Kill();
            tempScale = 1;
            ctrlTar->SetScale(1);
        }
    }
    void OnUpdate() override {
        DodgePuzzle::OnUpdate();
        if (win || mask || !ctrlTar) return;
        SteerByFinger();
        if (Due(emyTimmer, spawnEnemyCold)) {
            enemy = Launch(enemies, sceneBorder.RandomEdgePoint(), enemySp);
            const Vec2 from = enemy->Position() - ctrlTar->Position();
            enemy->SetRotation(std::atan2(from.y, from.x) * kDegreesPerRadian + 180);
            ShowEnemy(enemy, kEnemy);
        }
        if (Due(energyTimmer, spawnEnergyCold))
            energy = Launch(energies, sceneBorder.RandomEdgePoint(), enerSp);
        energies.Sweep(sceneBorder, [](const Ref<BallController>& /*ball*/) { return true; });
        CountLeavers();
        if (!win) WatchNearPasses(nearPass * tempScale * levelScene->GetNode().WorldScale().x);
    }

    /// An enemy's picture is its own, or its child "look"'s, which may turn it to face the way it flies.
    void ShowEnemy(const Ref<Node>& ball, Picture picture) {
        const Ref<Node> look = ball->Find("look");
        if (const Ref<Image> image = (look ? look : ball)->Get<Image>())
            image->SetSprite(sprites.at(picture));
    }
    void Level_184_TriggerGo(const Ref<Node>& other) override {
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
