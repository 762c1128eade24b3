#pragma once

#include <bitset>
#include <functional>
#include <string>

#include "engine/draw/Sprite.h"
#include "platform/phone/Phone.h"

namespace tricklet {

class DesktopDevice;
class Painter;

/// Draws the window: the game's screen, the fingers on it, the strip and the notices.
class PhoneView {
public:
    /// Gives the label under a key in the player's language.
    using Translate = std::function<std::string(std::string_view key)>;

    static constexpr Color kBackground = Color::Hex(0x321B41);

    explicit PhoneView(Translate translate);

    /// After each step. Says whether anything around the game's screen now looks different.
    bool Follow(const Phone& phone, const DesktopDevice& device);
    /// In the units of `PhoneLayout`.
    void Draw(Painter& painter) const;

private:
    struct Shown {
        std::bitset<kControls.size()> active;
        std::optional<Control> hovered;
        std::vector<Hand::Mark> fingers;
        Posture::Angles angles;
        std::string_view caption;
        /// How far shakes, jolts and vibration have thrown the little phone.
        Vec2 jiggle;
        bool typing = false;
        std::string notice;

        bool operator==(const Shown&) const = default;
    };

    void DrawPosture(Painter& painter) const;
    void DrawButton(Painter& painter, const ControlInfo& info) const;

    Translate translate_;
    std::vector<Sprite> icons_;
    Sprite front_, back_, finger_, pinnedFinger_;
    Shown shown_;
};

}  // namespace tricklet
