#pragma once

#include <optional>

#include "engine/draw/Renderer.h"

struct SDL_Window;

namespace tricklet {

/// Puts parts of a GL window's back buffer on the screen and leaves the back buffer as it is, so that the
/// next frame needs to draw only what changes. X11's GLX offers it on Mesa's drivers, software GL included.
class SubBufferCopy {
public:
    /// None when the window's GL does not offer it. The window's context must be current.
    static std::optional<SubBufferCopy> Find(SDL_Window* window);

    /// `part` counts from the top left of a back buffer `height` pixels high.
    void Show(const PixelRect& part, int height) const;

private:
    /// The display, the window and the function, which only the source file knows by their types.
    void* display_ = nullptr;
    unsigned long window_ = 0;
    void (*copy_)() = nullptr;
};

}  // namespace tricklet
