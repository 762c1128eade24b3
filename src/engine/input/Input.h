#pragma once

#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/Callback.h"
#include "engine/Math.h"
#include "engine/Shared.h"

namespace tricklet {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels.
    Vec2 position;
    /// The movement since the last step.
    Vec2 delta;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End };

/// Fingers, sensors and keys as they stand in this step.
class Input {
public:
    static constexpr int kMaxTouches = 3;
    static Input& I() { return Shared<Input>(); }

    /// In the order they went down. A touch is listed for the last time in the step it ends.
    std::span<const Touch> Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    /// Where the first touch is, or last was.
    Vec2 Pointer() const { return pointer_; }
    bool IsPointerHeld() const { return !touches_.empty() && !touches_.front().IsLifted(); }

    /// In g. Flat on its back the phone reads (0, 0, -1), upright (0, -1, 0).
    Vec3 Gravity() const { return gravity_; }
    /// What the hand adds to gravity.
    Vec3 UserAcceleration() const { return userAcceleration_; }
    Vec3 Acceleration() const { return gravity_ + userAcceleration_; }
    bool IsCharging() const { return charging_; }

    /// Whether the key went down in this step.
    bool WasPressed(Key key) const;
    /// A key, or a piece of UTF-8 text.
    using Keystroke = std::variant<Key, std::string>;
    /// This step's, in order.
    std::span<const Keystroke> Keystrokes() const { return keystrokes_; }
    /// Arrow keys, which direction pads obey.
    bool IsHeld(Key key) const;

    struct WheelTurn {
        /// Where the mouse is, in screen pixels.
        Vec2 position;
        /// Positive is up and right.
        Vec2 notches;
    };
    /// This step's.
    std::span<const WheelTurn> WheelTurns() const { return wheelTurns_; }

    bool HasFocus() const { return focus_; }
    Signal<bool> focusChanged;

    // For the window and the driver. What they report is seen from the next step on. A finger goes
    // down, moves and lifts in separate steps however quickly it is reported, and its moves within
    // one step are merged. `finger` is any number that tells fingers apart.

    void FingerDown(int finger, Vec2 position);
    void FingerMove(int finger, Vec2 position);
    void FingerUp(int finger);
    void FingerCancel(int finger);
    void Scroll(Vec2 position, Vec2 notches) { nextWheelTurns_.push_back({position, notches}); }
    void SetMotion(Vec3 gravity, Vec3 userAcceleration);
    void SetCharging(bool charging) { charging_ = charging; }
    void Press(Key key);
    void SetHeld(Key key, bool held);
    void Type(std::string text);
    void SetFocus(bool focus);

private:
    friend class Engine;

    struct FingerReport {
        int finger;
        TouchPhase phase;
        Vec2 position;
    };

    void BeginStep();
    bool Apply(const FingerReport& report);

    std::deque<FingerReport> reports_;
    std::vector<Touch> touches_;
    Vec2 pointer_;
    Vec3 gravity_{0, 0, -1}, userAcceleration_;
    std::vector<Keystroke> keystrokes_, nextKeystrokes_;
    std::vector<WheelTurn> wheelTurns_, nextWheelTurns_;
    std::vector<Key> held_;
    bool charging_ = false, focus_ = true, nextFocus_ = true;
};

}  // namespace tricklet
