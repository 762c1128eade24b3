/*
 * Gathers input between steps and releases it in BeginStep. Finger reports queue in reports_ until
 * Apply works them into touches_ or puts them off, while keystrokes, wheel turns and focus wait in
 * their `next` members. Motion, charging and held keys change at once.
 */
#include "engine/input/Input.h"

#include <set>

namespace tricklet {

bool Input::WasPressed(Key key) const { return std::ranges::count(keystrokes_, Keystroke(key)) > 0; }
bool Input::IsHeld(Key key) const { return std::ranges::count(held_, key) > 0; }

void Input::FingerDown(int finger, Vec2 position) {
    reports_.push_back({finger, TouchPhase::Began, position});
}
void Input::FingerMove(int finger, Vec2 position) {
    reports_.push_back({finger, TouchPhase::Moved, position});
}
// Needs no position, since Apply changes only the phase and the touch ends where it last was.
void Input::FingerUp(int finger) { reports_.push_back({finger, TouchPhase::Ended, {}}); }
void Input::FingerCancel(int finger) { reports_.push_back({finger, TouchPhase::Canceled, {}}); }

void Input::SetMotion(Vec3 gravity, Vec3 userAcceleration) {
    gravity_ = gravity;
    userAcceleration_ = userAcceleration;
}

void Input::Press(Key key) { nextKeystrokes_.emplace_back(key); }
void Input::Type(std::string text) { nextKeystrokes_.emplace_back(std::move(text)); }
void Input::SetFocus(bool focus) { nextFocus_ = focus; }

void Input::SetHeld(Key key, bool held) {
    // Erased first, so that repeated reports of a held key list it once.
    std::erase(held_, key);
    if (held) held_.push_back(key);
}

void Input::BeginStep() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Once one of a finger's reports has to wait, its later ones wait too.
    std::set<int> waiting;
    // The queue is emptied before the loop, so that waiting reports go back in their original
    // order.
    for (const FingerReport& report : std::exchange(reports_, {})) {
        if (!waiting.contains(report.finger) && Apply(report)) continue;
        waiting.insert(report.finger);
        reports_.push_back(report);
    }
    if (!touches_.empty()) pointer_ = touches_.front().position;

    wheelTurns_ = std::exchange(nextWheelTurns_, {});
    keystrokes_ = std::exchange(nextKeystrokes_, {});
    // Focus lost and regained between two steps leaves both values equal and signals nothing.
    if (focus_ != nextFocus_) {
        focus_ = nextFocus_;
        focusChanged(focus_);
    }
}

/// False when the report belongs in a later step.
bool Input::Apply(const FingerReport& report) {
    const auto touch = std::ranges::find(touches_, report.finger, &Touch::finger);
    if (touch == touches_.end()) {
        // Reports of an unlisted finger count as handled, or they would wait forever.
        if (report.phase != TouchPhase::Began) return true;
        // A new tap is not a second finger just because the last one is still listed.
        if (std::ranges::any_of(touches_, &Touch::IsLifted)) return false;
        // A finger beyond the limit is dropped for good: its later reports find no touch.
        if (TouchCount() < kMaxTouches)
            touches_.push_back({report.finger, TouchPhase::Began, report.position});
        return true;
    }
    // A down, move and up reported together take three steps: Began, Moved, Ended.
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
    if (report.phase == TouchPhase::Moved) {
        touch->delta += report.position - touch->position;
        touch->position = report.position;
        // Moves of +5 and -5 cancel out, and the lift may then follow in the same step.
        touch->phase = touch->delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    } else if (report.phase != TouchPhase::Began) {
        // The lift waits a step, so that the movement is seen first.
        if (touch->phase == TouchPhase::Moved) return false;
        touch->phase = report.phase;
    }
    return true;
}

}  // namespace tricklet
