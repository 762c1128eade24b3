#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tricklet {

/// What the strip beside the screen offers, in the order of its buttons: two to a row, from the top.
enum class Control {
    Pin,
    Lift,
    TwoFingers,
    Pinch,
    TiltLeft,
    TiltRight,
    TiltAway,
    TiltTowards,
    Upright,
    UpsideDown,
    FaceDown,
    Flat,
    Shake,
    Jolt,
    VolumeDown,
    VolumeUp,
    Charger,
    Back,
};

struct ControlInfo {
    Control control;
    /// Its icon is "Phone/NAME.svg", and its tooltip the label "phone_NAME".
    std::string_view name;
    /// What its button says to press.
    std::string_view keyCap;
    /// The characters whose keys work it.
    std::string_view keys;
    bool startsGroup = false;
};

inline constexpr auto kControls = std::to_array<ControlInfo>({
    {Control::Pin, "pin", "Space", " ", true},
    {Control::Lift, "lift", "X", "x"},
    {Control::TwoFingers, "two-fingers", "Shift", ""},
    {Control::Pinch, "pinch", "Ctrl", ""},
    {Control::TiltLeft, "tilt-left", "A", "a", true},
    {Control::TiltRight, "tilt-right", "D", "d"},
    {Control::TiltAway, "tilt-away", "W", "w"},
    {Control::TiltTowards, "tilt-towards", "S", "s"},
    {Control::Upright, "upright", "T", "t", true},
    {Control::UpsideDown, "upside-down", "R", "r"},
    {Control::FaceDown, "face-down", "F", "f"},
    {Control::Flat, "flat", "G", "g"},
    {Control::Shake, "shake", "Q", "q", true},
    {Control::Jolt, "jolt", "E", "e"},
    {Control::VolumeDown, "volume-down", "\u2212", "-", true},
    {Control::VolumeUp, "volume-up", "+", "+="},
    {Control::Charger, "charger", "C", "c"},
    {Control::Back, "back", "Esc", "\x1b"},
});

constexpr std::size_t IndexOf(Control control) { return static_cast<std::size_t>(control); }
constexpr const ControlInfo& InfoOf(Control control) { return kControls[IndexOf(control)]; }

constexpr std::optional<Control> ControlForKey(char key) {
    for (const ControlInfo& info : kControls) {
        if (info.keys.find(key) != std::string_view::npos) return info.control;
    }
    return {};
}

}  // namespace tricklet
