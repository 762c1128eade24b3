#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/phone/Finger.h"
#include "platform/phone/RubAssist.h"
#include "platform/phone/WheelPinch.h"

namespace tricklet {

/// Makes up to three fingers out of one mouse. Positions are screen pixels. It needs a running engine for as
/// long as it lives.
class Hand {
public:
    /// What a press puts on the screen.
    enum class Tool {
        Finger,
        Pin,    ///< A finger that stays when the button is let go.
        Pair,   ///< Two fingers side by side.
        Pinch,  ///< One finger follows the mouse, the other mirrors it about the place of the press.
    };

    /// A finger that the cursor alone would not show.
    struct Mark {
        Vec2 position;
        bool pinned = false;
        bool operator==(const Mark&) const = default;
    };

    static constexpr float kFingerRadius = 46;

    /// A press on a pinned finger takes hold of that: a drag moves it and a click lifts it.
    void Press(Vec2 point, Tool tool);
    void Move(Vec2 point) { mouse_ = point; }
    void Release();
    bool IsPressed() const { return drag_.has_value(); }

    /// Leaves the dragging finger where it is. With no button down it pins a new one at `point`, or lifts the
    /// one pinned there.
    void TogglePin(Vec2 point);
    /// Holds a finger ready over a point. `LandPins` pins all of those in one step, for puzzles that want
    /// several places pressed at the same moment.
    void AimPin(Vec2 point);
    void LandPins();
    void LiftPins();

    void Spread(Vec2 point, float notches);
    void Twist(Vec2 point, float notches);

    /// Before each step of the engine.
    void Step();
    std::vector<Mark> Marks() const;

private:
    struct Drag {
        Tool tool;
        Vec2 start;
        RubAssist assist{start};
        std::unique_ptr<Finger> finger;
        std::unique_ptr<FingerPair> pair;
        /// From the mouse to a pinned finger that it took hold of.
        Vec2 offset;
        bool liftsPin = false;
    };

    bool HasRoomFor(int fingers) const;
    bool StartWheel(Vec2 point);
    void DragTo(Vec2 point);

    Vec2 mouse_;
    std::vector<std::unique_ptr<Finger>> pins_;
    std::vector<Vec2> aimedPins_;
    std::optional<Drag> drag_;
    std::optional<WheelPinch> wheel_;
};

}  // namespace tricklet
