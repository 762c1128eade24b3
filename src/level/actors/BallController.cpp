/*
 * Launches a node's body at `dir` times `speed`, replacing its earlier velocity.
 */
#include "level/actors/BallController.h"

namespace tricklet {

TRICKLET_COMPONENT(BallController);

void BallController::Spit(Vec2 dir) {
    if (const Ref<Body> rig = Rig()) rig->SetVelocity(dir * speed);
}

}  // namespace tricklet
