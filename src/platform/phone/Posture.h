#pragma once

#include "engine/Math.h"

namespace tricklet {

/// How the phone is held and moved, and what its sensors make of that.
class Posture {
public:
    enum class Pose { Flat, Upright, UpsideDown, FaceDown };

    /// Degrees. Roll is positive with the right edge down, pitch with the top edge down; flat is zero.
    struct Angles {
        float roll = 0, pitch = 0;
        bool operator==(const Angles&) const = default;
    };

    /// Makes 0.91 g: more than any puzzle asks of a tilt, less than the 0.99 g that spoils rocking.
    static constexpr float kTiltDegrees = 65;

    /// The pose that the phone turns to, and returns to after a tilt.
    Pose GetPose() const { return pose_; }
    void SetPose(Pose pose) { pose_ = pose; }

    // Each of these lasts for as long as it is asked for.

    /// The edges to dip: x is -1 for left and 1 for right, y is 1 for top and -1 for bottom.
    void SetTilt(Vec2 edges) { tilt_ = edges; }
    /// A shake that has begun is finished.
    void SetShaking(bool shaking) { shaking_ = shaking; }
    void SetJolting(bool jolting) { jolting_ = jolting; }

    void Step();

    Angles GetAngles() const { return angles_; }
    Vec3 Gravity() const;
    Vec3 UserAcceleration() const;

private:
    Pose pose_ = Pose::Flat;
    Vec2 tilt_;
    Angles angles_;
    bool shaking_ = false, jolting_ = false;
    int shakeStepsLeft_ = 0;
};

}  // namespace tricklet
