#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace tricklet {

/// A reading of the clock on the player's wall.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The machine, apart from screen, sound and fingers. As it stands it is a quiet phone in an
/// English-speaking country whose clock runs with the game; the desktop phone and the driver override it.
class Device {
public:
    /// The running engine's.
    static Device& I();
    virtual ~Device() = default;

    virtual LocalTime Now() const;
    /// Local time minus UTC.
    virtual std::chrono::minutes UtcOffset() const { return {}; }
    /// Such as "pt_BR", the preferred one first. May be empty.
    virtual std::vector<std::string> Locales() const { return {"en_US"}; }
    /// Pixels at the screen's edges that notches and rounded corners take.
    virtual Insets SafeAreaInsets() const { return {}; }
    virtual bool HasGyroscope() const { return true; }
    virtual bool HasMultiTouch() const { return true; }
    virtual int ProcessorCount() const { return 8; }
    virtual int ProcessorMegahertz() const { return 2400; }

    virtual void Vibrate() {}
    /// The caller has checked that it is an http or https link.
    virtual void OpenUrl(const std::string& /*url*/) {}
    virtual void SetClipboard(const std::string& /*text*/) {}
    /// While this is on, the keyboard types instead of working the phone.
    virtual void SetTextEntry(bool /*on*/) {}
    virtual void KeepAwake(bool /*on*/) {}
    /// One line for the player from outside the game, such as "Progress could not be saved".
    virtual void ShowNotice(std::string_view /*text*/) {}
};

}  // namespace tricklet
