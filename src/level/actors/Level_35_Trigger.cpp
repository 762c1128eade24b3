/*
 * Relays the name of each node that enters one of its own node's colliders to the listeners of
 * `TriggetAction`.
 */
#include "level/actors/Level_35_Trigger.h"

#include "engine/physics/Collider.h"

namespace tricklet {

TRICKLET_COMPONENT(Level_35_Trigger);

void Level_35_Trigger::Awake() {
    for (const Ref<Collider> collider : CollidersOf(GetNode())) {
        collider->onTriggerEnter.Connect(this, [this](Ref<Node> other) { TriggetAction(other->Name()); });
    }
}

}  // namespace tricklet
