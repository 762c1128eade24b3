/*
 * Turns gestures into touch, motion and key reports to the game's input, and steps the session
 * between them so that game time passes. Tap, Hold, Drag and Rub are built from Down, Move and Up,
 * while Pinch and Twist share MoveTwo. Which fingers are down is looked up in the input each time,
 * not recorded here. The game may quit during a step, and most calls after that throw.
 */
#include "drive/session/Hand.h"

#include "drive/session/Screens.h"
#include "engine/Scene.h"

namespace tricklet::Drive {
namespace {

/// Steps that a finger rests after landing, and that pass after it lifts or a key is pressed.
constexpr int kRestSteps = 3, kPauseSteps = 5;
constexpr int kTwoFingerSteps = 30, kTurnSteps = 30, kShakeSteps = 15;
/// Pixels. A first move this long passes every drag threshold at once, so none of the way is lost.
constexpr float kFirstMove = 24;
/// Pixels in a step; a flick takes more than 50.
constexpr float kRubSpeed = 55;
constexpr float kTwistDegreesPerStep = 4;

float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

/// The way from one reading to another, round the sphere rather than through it.
Vec3 Swing(Vec3 from, Vec3 to, float t) {
    constexpr float kTiny = 1e-3f;
    // A reading of almost no length has no direction to divide out, so it is blended in a straight
    // line.
    if (from.Length() < kTiny || to.Length() < kTiny) return Lerp(from, to, t);
    const Vec3 start = from * (1 / from.Length()), end = to * (1 / to.Length());
    const float angle = std::acos(std::clamp(Dot(start, end), -1.f, 1.f)) * t;
    Vec3 side;
    // Between opposites any way round will do.
    for (const Vec3 towards : {end, Vec3{1, 0, 0}, Vec3{0, 0, -1}}) {
        // What remains is the part of `towards` at right angles to `start`. From (0,0,-1) to
        // (0,0,1) the end itself leaves nothing, and the x axis gives (1,0,0). The start can't lie
        // along both spare axes, so one of them serves.
        side = towards - start * Dot(start, towards);
        if (side.Length() > kTiny) break;
    }
    // Direction and length change separately. Half way from (0,0,-1) to (0,-1,0) the angle is 45
    // degrees and the result about (0,-0.71,-0.71), still of length 1.
    return (start * std::cos(angle) + side * (std::sin(angle) / side.Length())) *
           Lerp(from.Length(), to.Length(), t);
}

}  // namespace

Input& Hand::GameInput() const {
    session_.RequireRunning();
    return Input::I();
}

std::optional<Vec2> Hand::PositionOf(int finger) const {
    for (const Touch& touch : GameInput().Touches()) {
        // A lifted touch may still be listed; it counts as up, so the finger can land again.
        if (touch.finger == finger && !touch.IsLifted()) return touch.position;
    }
    return {};
}

Vec2 Hand::PositionOfHeld(int finger) const {
    if (const auto position = PositionOf(finger)) return *position;
    throw Error("finger {} is not down", finger);
}

void Hand::Report(int finger, Vec2 point) {
    // A target beyond the edge is held at the edge, so a finger may end short of where it was
    // sent.
    GameInput().FingerMove(finger, Rect{{}, Scene::I().ScreenSize()}.Clamp(point));
}

void Hand::Down(int finger, Vec2 point) {
    if (finger < 1 || finger > Input::kMaxTouches) throw Error("there is no finger {}", finger);
    if (PositionOf(finger)) throw Error("finger {} is down already", finger);
    if (!Screens::IsOnScreen(point)) throw Error("{:.0f},{:.0f} is off the screen", point.x, point.y);
    // The checks have passed but the input knows nothing yet, so the callback sees the game as it
    // was before the touch.
    if (session_.beforeTouch) session_.beforeTouch(point);
    GameInput().FingerDown(finger, point);
    session_.Step(kRestSteps);
}

void Hand::Move(int finger, Vec2 to, float seconds) {
    const Vec2 from = PositionOfHeld(finger);
    const int steps = std::max(Session::StepsIn(seconds), 1);
    // With 5 steps over 50 pixels the even share is 10, so the first move is 24 and the rest are
    // spread evenly: 24, 30.5, 37, 43.5, 50. Over 200 pixels the share of 40 is used from the
    // start.
    const Vec2 first = MoveTowards(from, to, std::max(kFirstMove, Distance(from, to) * Fraction(1, steps)));
    for (int step = 0; step < steps; ++step) {
        // The last step lands exactly on the target, and with a single step this also avoids
        // dividing by steps - 1, which is zero.
        Report(finger, step + 1 == steps ? to : Lerp(first, to, Fraction(step, steps - 1)));
        session_.Step();
    }
}

// Takes no step when the time rounds to none, whereas Move takes at least one. The first call is
// there for its check that the finger is down.
void Hand::Follow(int finger, const std::function<Vec2()>& point, float seconds) {
    PositionOfHeld(finger);
    for (int step = Session::StepsIn(seconds); step > 0; --step) {
        Report(finger, point());
        session_.Step();
    }
}

void Hand::Up(int finger) {
    // The touch itself may have made the game quit. There is nothing left to lift then, and the
    // gesture ends without an error.
    if (session_.HasQuit()) return;
    PositionOfHeld(finger);
    GameInput().FingerUp(finger);
    session_.Step(kPauseSteps);
}

void Hand::Tap(Vec2 point) { Hold(point, 0); }

void Hand::Hold(Vec2 point, float seconds) {
    // Another finger may be holding something meanwhile.
    const int finger = FreeFinger();
    Down(finger, point);
    session_.Wait(seconds);
    Up(finger);
}

int Hand::FreeFinger() const {
    for (int finger = 1; finger <= Input::kMaxTouches; ++finger) {
        if (!PositionOf(finger)) return finger;
    }
    throw Error("every finger is down already");
}

void Hand::Drag(Vec2 from, Vec2 to, float seconds) {
    const int finger = FreeFinger();
    Down(finger, from);
    Move(finger, to, seconds);
    // The finger stands still before it lifts.
    session_.Step(kRestSteps);
    Up(finger);
}

void Hand::Rub(Vec2 centre, int strokes, Vec2 span) {
    const int finger = FreeFinger();
    Down(finger, centre);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        // The first stroke covers half the span and later ones the whole: around x = 500 with a
        // span of 180 it goes to 590, 410, 590. The start is read back because the edge of the
        // screen may have stopped the finger.
        const Vec2 from = PositionOfHeld(finger), to = centre + span * (stroke % 2 == 0 ? 0.5f : -0.5f);
        // Rounding down keeps the speed up: 180 / 55 gives 3 steps of 60 pixels.
        const int steps = std::max(static_cast<int>(Distance(from, to) / kRubSpeed), 1);
        Move(finger, to, static_cast<float>(steps) * Time::kStep);
        session_.Step(kRestSteps);
    }
    Up(finger);
}

void Hand::Pinch(Vec2 centre, float from, float to) {
    // Each finger stands half the distance from the centre, so 200 to 400 moves the arm from 100
    // to 200.
    MoveTwo(centre, kTwoFingerSteps, [=](float t) { return Vec2{Lerp(from, to, t) / 2, 0}; });
}

void Hand::Twist(Vec2 centre, float radius, float degrees) {
    // 180 degrees takes 45 steps; below 124 degrees the minimum of 30 applies.
    const int steps = std::max(kTwoFingerSteps, static_cast<int>(std::abs(degrees) / kTwistDegreesPerStep));
    MoveTwo(centre, steps, [=](float t) { return Vec2{radius, 0}.Rotated(degrees * t); });
}

void Hand::MoveTwo(Vec2 centre, int steps, const std::function<Vec2(float)>& arm) {
    // Fingers 1 and 2 are used whatever else is held, so Down throws if either is down already.
    Down(1, centre - arm(0));
    Down(2, centre + arm(0));
    for (int step = 0; step <= steps; ++step) {
        // A level only takes the measure on the first move, so that one is a mere tremble.
        const Vec2 offset = arm(step == 0 ? 1e-3f : Fraction(step, steps));
        Report(1, centre - offset);
        Report(2, centre + offset);
        session_.Step();
    }
    session_.Step(kRestSteps);
    // Up would let its pause pass with the first finger still down. This way both lift before the
    // same step.
    GameInput().FingerUp(2);
    Up(1);
}

void Hand::Turn(Vec3 gravity) {
    const Vec3 from = GameInput().Gravity();
    for (int step = 1; step <= kTurnSteps; ++step) {
        // The last step sets the given value itself, so no rounding error stays behind.
        GameInput().SetMotion(step == kTurnSteps ? gravity : Swing(from, gravity, Fraction(step, kTurnSteps)),
                              {});
        session_.Step();
    }
}

void Hand::Shake(Vec3 force, float seconds) {
    // Read once and set again after the force, so the phone ends up lying as it did before.
    const Vec3 gravity = GameInput().Gravity();
    session_.Step();
    GameInput().SetMotion(gravity, force);
    session_.Wait(seconds);
    GameInput().SetMotion(gravity, {});
    session_.Step(kShakeSteps);
}

void Hand::Press(Key key) {
    GameInput().Press(key);
    session_.Step(kPauseSteps);
}

void Hand::PressVolume(Host::VolumeKey key) {
    // The host still exists after the game has quit, so HostMachine alone wouldn't notice.
    session_.RequireRunning();
    session_.HostMachine().PressVolume(key);
    session_.Step(kPauseSteps);
}

void Hand::SetHeld(Key key, bool held) {
    GameInput().SetHeld(key, held);
    session_.Step();
}

void Hand::Type(std::string text) {
    GameInput().Type(std::move(text));
    session_.Step(kPauseSteps);
}

void Hand::SetCharging(bool charging) {
    // Launch passes the phone's setting on to the input, so it also holds for a game started
    // later.
    session_.phone.charging = charging;
    if (session_.IsLaunched()) GameInput().SetCharging(charging);
    session_.Step(kPauseSteps);
}

// Needs a running game, since even asking for a finger's position throws without one.
void Hand::PutDown() {
    for (int finger = 1; finger <= Input::kMaxTouches; ++finger) {
        if (PositionOf(finger)) Up(finger);
    }
    Turn({0, 0, -1});
    SetCharging(false);
}

}  // namespace tricklet::Drive
