#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "platform/phone/Controls.h"
#include "platform/phone/Hand.h"
#include "platform/phone/Posture.h"

namespace tricklet {

/// Turns what the player does with mouse, keys, touch screen and strip into the engine's fingers and sensors.
/// Points are in the units of `PhoneLayout`. It needs a running engine for as long as it lives.
class Phone {
public:
    enum class Button { Left, Right };

    /// Told of each press of a volume key.
    std::function<void(bool up)> onVolume;

    void MouseDown(Button button, Vec2 point);
    void MouseMove(Vec2 point);
    void MouseUp(Button button);
    void MouseLeave() { mouse_.reset(); }
    /// Positive is up and right.
    void Wheel(Vec2 notches);

    /// A real finger; `id` is not negative.
    void TouchDown(int id, Vec2 point);
    void TouchMove(int id, Vec2 point);
    void TouchUp(int id);

    void KeyDown(Control control);
    void KeyUp(Control control) { states_[IndexOf(control)].keyHeld = false; }

    /// Lifts the pinned fingers, lays the phone flat and pulls the charger, so that what solved one puzzle
    /// does not carry over into the next.
    void PutDown();

    /// Before each step of the engine.
    void Step();

    /// Whether it is held, switched on or waiting for the next click.
    bool IsActive(Control control) const;
    /// The button under the mouse.
    std::optional<Control> Hovered() const;
    const Hand& GetHand() const { return hand_; }
    const Posture& GetPosture() const { return posture_; }

private:
    struct ControlState {
        bool keyHeld = false;
        /// The quickest tap still tilts all the way, or jolts for long enough.
        int lingerSteps = 0;
    };

    void Trigger(Control control);
    void TogglePose(Posture::Pose pose);
    void ToggleTool(Hand::Tool tool);
    bool IsHeld(Control control) const;
    Hand::Tool NextTool() const;
    bool IsMouseOnScreen() const;

    Hand hand_;
    Posture posture_;
    std::array<ControlState, kControls.size()> states_;
    /// Picked on the strip, for one press.
    Hand::Tool pickedTool_ = Hand::Tool::Finger;
    bool charging_ = false;

    std::optional<Vec2> mouse_;
    std::optional<Button> dragButton_;
    std::optional<Control> heldByMouse_;
    std::map<int, Control> heldByTouch_;
};

}  // namespace tricklet
