#pragma once

#include "engine/Component.h"

namespace tricklet {

/// Lets physics move its node, with the colliders on it and below it as its shape. Lengths are world
/// units: metres under `Scene::World`, and screen pixels under the canvas, where 100 count as a metre.
/// Setting the node's position, rotation or scale teleports the body and keeps its velocity. It stands
/// still while hidden or disabled, and loses its velocity on becoming so.
///
/// Fields: "gravityScale" (1); "mass" (1 kg); "drag" (0); "angularDrag" (0.05); "fixedRotation";
/// "kinematic" (moves by its velocity alone, and nothing pushes it); "velocity".
class Body : public Component {
public:
    /// Metres per second squared, downwards.
    static constexpr float kGravity = 9.81f;

    /// World units per second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void SetVelocityX(float x) { velocity_.x = x; }
    void SetVelocityY(float y) { velocity_.y = y; }
    /// Degrees per second, anticlockwise.
    float AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degrees) { angularVelocity_ = degrees; }

    /// Pushes for the length of one step.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

    /// Negative falls upwards.
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic) { kinematic_ = kinematic; }
    void SetDrag(float drag) { drag_ = drag; }
    void SetFixedRotation(bool fixed) { fixedRotation_ = fixed; }

    void Bind(Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    friend class Simulation;

    Vec2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1, mass_ = 1, drag_ = 0, angularDrag_ = 0.05f;
    bool fixedRotation_ = false, kinematic_ = false;
};

}  // namespace tricklet
