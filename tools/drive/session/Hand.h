#pragma once

#include <functional>
#include <string>

#include "drive/session/Session.h"
#include "engine/input/Input.h"

namespace tricklet::Drive {

/// Works the phone as a brisk player would; each move takes game time. Points are screen pixels.
class Hand {
public:
    static constexpr float kDragSeconds = 0.4f, kRubWidth = 180;
    /// In g, out of the screen, as the window's shake and jolt are.
    static constexpr Vec3 kShake{0, 0, 2}, kJolt{0, 0, 12};
    static constexpr float kJoltSeconds = 0.6f;

    explicit Hand(Session& session) : session_(session) {}

    // Fingers 1 to 3

    void Down(int finger, Vec2 point);
    void Move(int finger, Vec2 to, float seconds = kDragSeconds);
    /// Keeps the finger on a point that is asked for anew in every step.
    void Follow(int finger, const std::function<Vec2()>& point, float seconds);
    void Up(int finger);

    void Tap(Vec2 point);
    void Hold(Vec2 point, float seconds);
    void Drag(Vec2 from, Vec2 to, float seconds = kDragSeconds);
    /// To and fro across the centre, `span` being one whole stroke, fast enough for every swipe test.
    void Rub(Vec2 centre, int strokes, Vec2 span = {kRubWidth, 0});
    /// Two fingers side by side, from one distance apart to another.
    void Pinch(Vec2 centre, float from, float to);
    /// Two fingers, each `radius` from the centre, turning anticlockwise.
    void Twist(Vec2 centre, float radius, float degrees);

    // The phone itself

    /// Turns it too smoothly to count as a shake.
    void Turn(Vec3 gravity);
    /// Adds to gravity, for one step unless a time is given, and then rests.
    void Shake(Vec3 force = kShake, float seconds = Time::kStep);
    void Press(Key key);
    void PressVolume(Host::VolumeKey key);
    void SetHeld(Key key, bool held);
    void Type(std::string text);
    void SetCharging(bool charging);
    /// Lets go of the phone, lays it flat and unplugs it, as a solution expects to find it.
    void PutDown();

private:
    /// Moves two fingers that face each other across `centre`; `arm` maps 0 to 1 to the second one's offset.
    void MoveTwo(Vec2 centre, int steps, const std::function<Vec2(float)>& arm);
    void Report(int finger, Vec2 point);
    /// The game's input; throws when it is not running.
    Input& GameInput() const;
    std::optional<Vec2> PositionOf(int finger) const;
    Vec2 PositionOfHeld(int finger) const;
    int FreeFinger() const;

    Session& session_;
};

}  // namespace tricklet::Drive
