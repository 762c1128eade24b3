#pragma once

#include "engine/motion/Animator.h"
#include "engine/physics/Body.h"

namespace tricklet {

/// The figure of the platform levels, drawn facing right. It can jump from colliders that are named
/// "plant" and lie on the layer "Water". Its animator, if it has one, gets the flags "Run" and "Jump".
///
/// Fields: "xspeed", "yspeed"; "rayAnL" and "rayAnR" (markers at its feet, as far apart as the ground
/// probe is wide); "hRay".
class RabbitController : public Component {
public:
    /// Metres per second, running and at take-off.
    float xspeed = 10, yspeed = 10;
    /// The ground probe's height and travel in metres: it reaches 1.5 times this below `rayAnL`.
    float hRay = 1;
    /// As of the last update.
    bool canJump = false;

    /// Call these in every step in which the direction is held, and `Release` in the others.
    void MoveLeft() { Run(-1); }
    void MoveRight() { Run(1); }
    /// Ends the run animation; friction does the stopping.
    void Release();
    /// Does nothing in mid-air.
    void Jump();
    void ResetRig();

    void Bind(Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Run(float direction);
    bool IsOnGround() const;

    Ref<Node> rayAnL_, rayAnR_;
    float raySize_ = 0;
    Ref<Animator> animator_;
    Ref<Body> rig_;
};

}  // namespace tricklet
