#pragma once

#include "engine/Component.h"

namespace tricklet {

/// Tells a level the name of whatever enters the colliders on its node.
class Level_35_Trigger : public Component {
public:
    Signal<std::string> TriggetAction;

    /// Drops every listener, as before the node goes back to a pool.
    void ClearAction() { TriggetAction.Clear(); }

protected:
    void Awake() override;
};

}  // namespace tricklet
