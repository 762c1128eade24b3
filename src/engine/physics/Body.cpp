/*
 * Registers a body with the physics system and turns forces and impulses into velocity, which the
 * simulation reads and writes back.
 */
#include "engine/physics/Body.h"

#include "engine/Time.h"
#include "engine/physics/PhysicsSystem.h"

namespace tricklet {

TRICKLET_COMPONENT(Body);

void Body::Bind(Fields& f) {
    f("gravityScale", gravityScale_)("mass", mass_)("drag", drag_)("angularDrag", angularDrag_);
    f("fixedRotation", fixedRotation_)("kinematic", kinematic_)("velocity", velocity_);
}

void Body::Awake() {
    if (mass_ <= 0) throw Error("{}: a body's mass must be above zero", GetNode().Path());
    PhysicsSystem::I().Add(this);
}

void Body::OnDisable() {
    velocity_ = {};
    angularVelocity_ = 0;
}

void Body::AddForce(Vec2 force) { AddImpulse(force * Time::kStep); }

// With a mass of 2, an impulse of 6 adds 3 to the velocity.
void Body::AddImpulse(Vec2 impulse) {
    if (!kinematic_) velocity_ += impulse / mass_;
}

}  // namespace tricklet
