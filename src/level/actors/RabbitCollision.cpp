/*
 * Relays contacts from the node's colliders: a collision sends only the name through
 * `TriggetAction`, a trigger contact sends the name and then the node through `TriggerGo`.
 */
#include "level/actors/RabbitCollision.h"

#include "engine/physics/Collider.h"

namespace tricklet {

TRICKLET_COMPONENT(RabbitCollision);

void RabbitCollision::Awake() {
    for (const Ref<Collider> collider : CollidersOf(GetNode())) {
        collider->onCollisionEnter.Connect(this, [this](Ref<Node> other) { TriggetAction(other->Name()); });
        collider->onTriggerEnter.Connect(this, [this](Ref<Node> other) {
            TriggetAction(other->Name());
            TriggerGo(other);
        });
    }
}

}  // namespace tricklet
