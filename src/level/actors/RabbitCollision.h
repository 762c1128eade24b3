#pragma once

#include "engine/Component.h"

namespace tricklet {

/// Tells a level what its node runs into. The level decides what each name means.
class RabbitCollision : public Component {
public:
    /// The other's name, when a collision or a trigger contact begins.
    Signal<std::string> TriggetAction;
    /// Then the other itself, for a trigger contact only.
    Signal<Ref<Node>> TriggerGo;

protected:
    void Awake() override;
};

}  // namespace tricklet
