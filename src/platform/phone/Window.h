#pragma once

#include <string>

#include "engine/Math.h"

struct SDL_Window;

namespace tricklet {

struct Bitmap;

/// The game's window on the desktop. While there is one, SIGINT and SIGTERM arrive as a request to close it;
/// a second one ends a game that is stuck and cannot answer the first.
class Window {
public:
    /// As large as suits the desktop, and hidden until `Show`. Throws when there is no display.
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Show();
    void SetIcon(const Bitmap& icon);
    bool IsVisible() const;
    /// In the units of mouse positions, which on a dense display are larger than pixels.
    Vec2 Size() const;
    /// Shrinks a window that has been made larger than any display, which the desktop could no longer show;
    /// a window manager keeps to that size by itself.
    void KeepWithinLargest() const;
    SDL_Window* Handle() const { return window_; }
    /// Whether SIGINT or SIGTERM has come since the window was made.
    static bool IsAskedToClose();

    /// A message in a window of its own, for a player who started the game from a desktop and sees no
    /// terminal. It waits for them to close it; without a display it does nothing.
    static void Tell(const std::string& title, const std::string& text);

private:
    SDL_Window* window_;
};

}  // namespace tricklet
