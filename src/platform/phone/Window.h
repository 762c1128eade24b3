#pragma once

#include "engine/Math.h"

struct SDL_Window;

namespace tricklet {

struct Bitmap;

/// The game's window on the desktop. While there is one, SIGINT and SIGTERM arrive as a request to close it.
class Window {
public:
    /// As large as suits the desktop, and hidden until `Show`. Throws when there is no display.
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Show(const Bitmap& icon);
    bool IsVisible() const;
    /// In the units of mouse positions, which on a dense display are larger than pixels.
    Vec2 Size() const;
    SDL_Window* Handle() const { return window_; }

private:
    SDL_Window* window_;
};

}  // namespace tricklet
