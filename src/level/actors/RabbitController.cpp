#include "level/actors/RabbitController.h"

#include "engine/physics/Physics.h"

namespace tricklet {
namespace {

constexpr std::string_view kGroundLayer = "Water", kGroundName = "plant";
/// Metres per second. The jump pose ends just before the top of the arc.
constexpr float kRising = 0.2f;

}  // namespace

TRICKLET_COMPONENT(RabbitController);

void RabbitController::Bind(Fields& f) {
    f("xspeed", xspeed)("yspeed", yspeed)("rayAnL", rayAnL_)("rayAnR", rayAnR_)("hRay", hRay);
    f.State("canJump", canJump);
}

void RabbitController::Awake() {
    animator_ = Get<Animator>();
    rig_ = Get<Body>();
}

// Not on waking: the level scales the scene after it has made it.
void RabbitController::Start() { raySize_ = std::abs(rayAnL_->Position().x - rayAnR_->Position().x); }

void RabbitController::Update() {
    if (animator_) animator_->SetBool("Jump", rig_ && rig_->Velocity().y >= kRising);
    canJump = IsOnGround();
}

bool RabbitController::IsOnGround() const {
    // Facing left mirrors the markers too, so the probe then lies to the left of `rayAnL`.
    const Vec2 centre = rayAnL_->Position() + Vec2{Scale().x * raySize_ / 2, 0};
    const auto hit = Physics::BoxCast(Rect::Around(centre, {raySize_, hRay}), {0, -1}, hRay, kGroundLayer);
    return hit && hit->node->Name() == kGroundName;
}

void RabbitController::Run(float direction) {
    SetScale({std::abs(Scale().x) * direction, Scale().y});
    if (rig_) rig_->SetVelocityX(xspeed * direction);
    if (animator_) animator_->SetBool("Run", true);
}

void RabbitController::Release() {
    if (animator_) animator_->SetBool("Run", false);
}

void RabbitController::Jump() {
    if (canJump && rig_) rig_->SetVelocityY(yspeed);
}

void RabbitController::ResetRig() {
    if (rig_) rig_->SetVelocity({});
}

}  // namespace tricklet
