#include <cmath>
#include <string>

#include "levels/kit/DodgePuzzle.h"

namespace tricklet {

/// Dodging in a physics scene. The finger drags the handle `moveRect` between four markers, and the scene's
/// ship `RaOri` follows it. Every `spawnCold` seconds an enemy appears on a random edge of the box that the
/// markers make, grows in, and flies straight at where the ship was when it appeared. One that touches the
/// ship ends the try (the hit mark `MoOri`, a cross, a new try after a second); `winLimit` that leave the box
/// win, and one that only just misses cues "nearMiss".
class Level_285 : public DodgePuzzle {
    /// The order of `sprites`.
    enum Picture { kShip, kShipHit };

    std::vector<Sprite> sprites;
    float spawnCold = 1;

    Ref<Node> bloodTran;
    Ref<Image> ctrlRender;

    void Bind(Fields& f) override {
        ScenePuzzle::Bind(f);
        BindDodge(f);
        f("sprites", sprites)("spawnCold", spawnCold);
        f.State("ship", ctrlTar);
    }
    void OnSceneMade() override {
        bloodTran = levelScene->MoOri;
        if (!bloodTran || !TakeCraft()) return;
        bloodTran->SetActive(false);
        ctrlRender = ctrlTar->Get<Image>();
        ShowShip(kShip);
    }
    void Init() override {
        DodgePuzzle::Init();
        InitGame();
    }
    void OnUpdate() override {
        DodgePuzzle::OnUpdate();
        if (win || mask || !ctrlTar) return;
        SteerByFinger();
        if (Due(emyTimmer, spawnCold)) SpawnEnemy();
        CountLeavers();
        if (!win) WatchNearPasses(nearPass * levelScene->GetNode().WorldScale().x);
    }

    /// Starts a try. The ship stays where it is.
    void InitGame() {
        mask = win = false;
        ClearEnemies();
        if (bloodTran) bloodTran->SetActive(false);
        if (ctrlRender) ShowShip(kShip);
    }
    void SpawnEnemy() {
        const Vec2 at = sceneBorder.RandomEdgePoint();
        enemy = Launch(enemies, at, enemySp);
        const Vec2 from = at - ctrlTar->Position();
        enemy->SetRotation(std::atan2(from.y, from.x) * kDegreesPerRadian);
    }
    void Level_184_TriggerGo(const Ref<Node>& other) override {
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
