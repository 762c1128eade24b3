#pragma once

#include <optional>
#include <span>

#include "engine/draw/Renderer.h"

struct SDL_Window;

namespace tricklet {

/// Puts parts of a GL window's back buffer on the screen and leaves the back buffer as it is, so that the
/// next frame needs to draw only what changes. X11's GLX offers it on Mesa's drivers, software GL included.
class SubBufferCopy {
public:
    /// None when the window's GL does not offer it. The window's context must be current.
    static std::optional<SubBufferCopy> Find(SDL_Window* window);

    /// `parts` count from the top left of a back buffer `height` pixels high. False when the window system
    /// refused some, as it does when the window's size has changed since GL last swapped its buffers.
    bool Show(std::span<const PixelRect> parts, int height) const;

private:
    /// The display, the window and Xlib's and GLX's functions, which only the source file knows by type.
    void* display_ = nullptr;
    unsigned long window_ = 0;
    void (*copy_)() = nullptr;
    void (*setErrorHandler_)() = nullptr;
    void (*sync_)() = nullptr;
};

}  // namespace tricklet
