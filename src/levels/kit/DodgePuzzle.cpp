/*
 * Supplies the steps of a dodging level: the finger moves a handle, the craft copies its position
 * into the scene, and launched enemies are counted as they leave the box. `TakeCraft` must succeed
 * before the other steps run, since it sets the craft, the enemy pool and the border they use.
 */
#include "levels/kit/DodgePuzzle.h"

#include <string>

#include "level/actors/RabbitCollision.h"
#include "levels/kit/Reaction.h"

namespace tricklet {

void DodgePuzzle::BindDodge(Fields& f) {
    f("moveRect", moveRect)("Lan", Lan)("Ran", Ran)("Tan", Tan)("Ban", Ban)("timmerText", timmerText);
    f("scaleSp", scaleSp)("enemySp", enemySp)("winLimit", winLimit)("nearPass", nearPass);
    f.State("index", index)("mask", mask)("enemy", enemy);
}

bool DodgePuzzle::TakeCraft() {
    ctrlTar = levelScene->RaOri;
    if (!ctrlTar) return false;
    if (const Ref<RabbitCollision> collision = ctrlTar->Get<RabbitCollision>()) {
        collision->TriggerGo.Connect(this, [this](Ref<Node> other) { Level_184_TriggerGo(other); });
    }
    enemies = Fliers(levelScene->enemyObj);
    sceneBorder = SceneBorder::Of(Lan, Ran, Tan, Ban);
    Steer();
    return true;
}

void DodgePuzzle::SteerByFinger() {
    if (!Input::I().IsPointerHeld()) return;
    FollowWithin(moveRect, Input::I().Pointer(), offPos, Lan, Ran, Tan, Ban);
    Steer();
}

bool DodgePuzzle::Due(float& timer, float every) {
    timer += Time::kStep;
    // Time beyond `every` is dropped: with steps of 0.02 and `every` at 0.05, it fires on the
    // third step, at 0.06, and restarts from 0.
    if (timer < every) return false;
    timer = 0;
    return true;
}

Ref<Node> DodgePuzzle::Launch(Fliers& kind, Vec2 at, float speed) {
    return &kind.Spawn(*this, &levelScene->GetNode(), at, ctrlTar->Position(), scaleSp, speed)->GetNode();
}

void DodgePuzzle::CountLeavers() {
    // Answering false ends the sweep, so enemies that leave in the same step as the winning one
    // are not counted.
    enemies.Sweep(sceneBorder, [this](const Ref<BallController>& /*enemy*/) {
        timmerText->SetValue(std::to_string(++index));
        if (index < winLimit) return true;
        Solve(content);
        return false;
    });
}

void DodgePuzzle::WatchNearPasses(float within) {
    enemies.WatchPasses(ctrlTar->Position(), within, [this] {
        Cue("nearMiss");
        Reaction::CueBelow(levelScene->GetNode(), "nearMiss");
    });
}

void DodgePuzzle::ClearEnemies() {
    // A finger still down takes a fresh offset, so the handle does not jump.
    offPos.reset();
    emyTimmer = 0;
    enemies.Clear();
    enemy = nullptr;
    index = 0;
    timmerText->SetValue("0");
}

void DodgePuzzle::OnRelease() {
    ScenePuzzle::OnRelease();
    offPos.reset();
}

}  // namespace tricklet
