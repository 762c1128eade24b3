#include "platform/phone/Posture.h"

namespace tricklet {
namespace {

/// Gravity then changes by 0.14 g a step, far from the 0.8 g that counts as a shake.
constexpr float kDegreesPerStep = 8;
/// A shake is one sudden rise and a slow fall, so that it counts once.
constexpr float kShakeG = 2;
constexpr int kStepsPerShake = 8;
/// More than the 10 g that the most demanding puzzle wants.
constexpr float kJoltG = 12;

float PitchOf(Posture::Pose pose) {
    switch (pose) {
        case Posture::Pose::Upright: return -90;
        case Posture::Pose::UpsideDown: return 90;
        // By way of upright, which few puzzles take for an answer.
        case Posture::Pose::FaceDown: return -180;
        case Posture::Pose::Flat: break;
    }
    return 0;
}

}  // namespace

void Posture::Step() {
    const Vec2 goal{tilt_.x * kTiltDegrees, tilt_.y != 0 ? tilt_.y * kTiltDegrees : PitchOf(pose_)};
    const Vec2 next = MoveTowards({angles_.roll, angles_.pitch}, goal, kDegreesPerStep);
    angles_ = {next.x, next.y};

    if (shakeStepsLeft_ > 0) --shakeStepsLeft_;
    if (shakeStepsLeft_ == 0 && shaking_) shakeStepsLeft_ = kStepsPerShake;
}

Vec3 Posture::Gravity() const {
    const float roll = angles_.roll / kDegreesPerRadian, pitch = angles_.pitch / kDegreesPerRadian;
    return {std::sin(roll), std::cos(roll) * std::sin(pitch), -std::cos(roll) * std::cos(pitch)};
}

Vec3 Posture::UserAcceleration() const {
    // Along z, because puzzles read tilts from the acceleration's x and y.
    return {0, 0, kShakeG * static_cast<float>(shakeStepsLeft_) / kStepsPerShake + (jolting_ ? kJoltG : 0)};
}

}  // namespace tricklet
