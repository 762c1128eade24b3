#include "platform/draw/SubBufferCopy.h"

#include <string_view>

#include <SDL.h>
#include <SDL_syswm.h>

namespace tricklet {
namespace {

constexpr std::string_view kExtension = "GLX_MESA_copy_sub_buffer";

#if defined(SDL_VIDEO_DRIVER_X11)
using Copy = void (*)(Display* display, XID drawable, int x, int y, int width, int height);
using CurrentDrawable = XID (*)();
using QueryExtensions = const char* (*)(Display* display, int screen);
#endif

template <class Function>
Function Look(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

bool Lists(std::string_view extensions, std::string_view name) {
    for (std::size_t at = extensions.find(name); at != std::string_view::npos;
         at = extensions.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' '))
            return true;
    }
    return false;
}

}  // namespace

std::optional<SubBufferCopy> SubBufferCopy::Find(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    Display* display = info.info.x11.display;

    // SDL may draw through EGL even on X11; then no GLX drawable is current.
    const auto currentDrawable = Look<CurrentDrawable>("glXGetCurrentDrawable");
    const auto queryExtensions = Look<QueryExtensions>("glXQueryExtensionsString");
    const auto copy = Look<Copy>("glXCopySubBufferMESA");
    if (!currentDrawable || !queryExtensions || !copy || currentDrawable() != info.info.x11.window)
        return std::nullopt;
    const char* extensions = queryExtensions(display, DefaultScreen(display));
    if (!extensions || !Lists(extensions, kExtension)) return std::nullopt;

    SubBufferCopy found;
    found.display_ = display;
    found.window_ = info.info.x11.window;
    found.copy_ = reinterpret_cast<void (*)()>(copy);
    return found;
#else
    (void)window;
    return std::nullopt;
#endif
}

void SubBufferCopy::Show([[maybe_unused]] const PixelRect& part, [[maybe_unused]] int height) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    // GL counts from the bottom.
    reinterpret_cast<Copy>(copy_)(static_cast<Display*>(display_), window_, part.x,
                                  height - part.y - part.height, part.width, part.height);
#endif
}

}  // namespace tricklet
