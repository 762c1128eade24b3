#pragma once

#include "engine/physics/Body.h"

namespace tricklet {

/// A ball or a projectile that a level launches and stops. Without a `Body` it does nothing.
class BallController : public Component {
public:
    float speed = 10;

    Ref<Body> Rig() const { return Get<Body>(); }
    /// The length of `dir` counts: 2 is twice `speed`.
    void Spit(Vec2 dir);
    void ResetRig() { Spit({}); }

    void Bind(Fields& f) override { f("speed", speed); }
};

}  // namespace tricklet
