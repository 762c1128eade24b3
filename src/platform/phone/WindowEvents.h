#pragma once

#include <chrono>

namespace tricklet {

class Phone;
class Window;

/// What a window's events ask of whoever shows it.
struct WindowRequests {
    bool close = false;
    bool redraw = false;
};

/// Hands all waiting mouse, key and touch events to the phone and the engine. While `typing`, keys that make
/// characters type them instead of working the phone.
WindowRequests PumpWindowEvents(const Window& window, Phone& phone, bool typing);
/// Sleeps until the time, or until an event comes, which stays waiting for `PumpWindowEvents`. Whether one
/// came.
bool WaitForWindowEvent(std::chrono::steady_clock::time_point until);

}  // namespace tricklet
