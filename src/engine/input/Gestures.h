#pragma once

#include <vector>

#include "engine/input/Pointer.h"

namespace tricklet {

/// In screen pixels. For a pinch, the positions are those of the point between the fingers.
struct Gesture {
    int finger = 0;
    Vec2 position, startPosition;
    /// The movement in this step.
    Vec2 delta;
    /// Fingers on the whole screen, one that is just lifting included.
    int touchCount = 1;
    /// Between the first two fingers; 0 while there is only one.
    float twoFingerDistance = 0;
};

/// Reports what fingers do to its node: `node->Add<Gestures>()->onMove.Connect(this, ...)`. Each finger
/// belongs to the node that it went down on, so several nodes can be worked at once. A node that is
/// hidden lets go of its fingers without a word.
class Gestures : public PointerHandler {
public:
    /// A finger went down on the node; moved, by however little and wherever it now is; lifted.
    Signal<const Gesture&> onStart, onMove, onEnd;
    /// The distance between two fingers changed, and one of them holds the node. Fingers that came down
    /// beside it, on either side or not, pinch something else.
    Signal<const Gesture&> onPinch;

    /// Leaves out the moves made while more than one finger is on the screen.
    void SetSingleFinger(bool singleFinger) { singleFinger_ = singleFinger; }
    bool IsHeld() const { return !holds_.empty(); }

    void Bind(Fields& f) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Hold {
        int finger;
        Vec2 startPosition;
    };
    struct Pinch {
        Vec2 startPosition;
        float distance;
    };

    const Hold* FindHold(int finger) const;
    void FollowPinch();

    std::vector<Hold> holds_;
    std::optional<Pinch> pinch_;
    bool singleFinger_ = false;
};

}  // namespace tricklet
