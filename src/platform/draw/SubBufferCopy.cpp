/*
 * Looks up the GLX function that copies rectangles of the back buffer to the window, and calls it
 * with X errors caught. `Find` fills in the pointers only after every check has passed, so `Show`
 * uses them without checking again. They are kept as plain function pointers and must be cast back
 * to the types declared here before a call. Builds without SDL's X11 driver find nothing.
 */
#include "platform/draw/SubBufferCopy.h"

#include <string_view>

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace tricklet {
namespace {

constexpr std::string_view kExtension = "GLX_MESA_copy_sub_buffer";

// A hit counts only between spaces or the ends of the string, since a longer name may contain this
// one. In "GLX_MESA_copy_sub_buffer2 GLX_MESA_copy_sub_buffer" the hit at 0 is followed by '2' and
// passed over; the one at 26 counts.
bool Lists(std::string_view extensions, std::string_view name) {
    for (std::size_t at = extensions.find(name); at != std::string_view::npos;
         at = extensions.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || extensions[at - 1] == ' ') && (end == extensions.size() || extensions[end] == ' '))
            return true;
    }
    return false;
}

#if defined(SDL_VIDEO_DRIVER_X11)
using Copy = void (*)(Display* display, XID drawable, int x, int y, int width, int height);
using CurrentDrawable = XID (*)();
using QueryExtensions = const char* (*)(Display* display, int screen);
using ErrorHandler = int (*)(Display* display, XErrorEvent* error);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler handler);
using Sync = int (*)(Display* display, Bool discard);

template <class Function>
Function Look(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// Set by `NoteRefusal` while a copy is checked. Xlib's own handler would end the program.
bool refused = false;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): Xlib calls back into C.

int NoteRefusal(Display* /*display*/, XErrorEvent* /*error*/) {
    refused = true;
    return 0;
}
#endif

}  // namespace

std::optional<SubBufferCopy> SubBufferCopy::Find(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout that the caller expects, so it must be filled in
    // before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    Display* display = info.info.x11.display;

    // SDL may draw through EGL even on X11; then no GLX drawable is current.
    const auto currentDrawable = Look<CurrentDrawable>("glXGetCurrentDrawable");
    const auto queryExtensions = Look<QueryExtensions>("glXQueryExtensionsString");
    const auto copy = Look<Copy>("glXCopySubBufferMESA");
    if (!currentDrawable || !queryExtensions || !copy || currentDrawable() != info.info.x11.window)
        return std::nullopt;
    // A non-null address proves little, as GLX may hand one out for a function that the display
    // does not support. The extension list decides.
    const char* extensions = queryExtensions(display, DefaultScreen(display));
    if (!extensions || !Lists(extensions, kExtension)) return std::nullopt;

    // SDL has loaded Xlib already.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return std::nullopt;
    void* setErrorHandler = dlsym(xlib, "XSetErrorHandler");
    void* sync = dlsym(xlib, "XSync");
    // This gives back only the reference that `dlopen` took. SDL's own keeps the library loaded,
    // and the two addresses valid.
    dlclose(xlib);
    if (!setErrorHandler || !sync) return std::nullopt;

    SubBufferCopy found;
    found.display_ = display;
    found.window_ = info.info.x11.window;
    found.copy_ = reinterpret_cast<void (*)()>(copy);
    found.setErrorHandler_ = reinterpret_cast<void (*)()>(setErrorHandler);
    found.sync_ = reinterpret_cast<void (*)()>(sync);
    return found;
#else
    (void)window;
    return std::nullopt;
#endif
}

bool SubBufferCopy::Show([[maybe_unused]] std::span<const PixelRect> parts,
                         [[maybe_unused]] int height) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    auto* display = static_cast<Display*>(display_);
    const auto setErrorHandler = reinterpret_cast<SetErrorHandler>(setErrorHandler_);
    refused = false;
    const ErrorHandler previous = setErrorHandler(&NoteRefusal);
    // In a buffer 800 high, a part at y 100 that is 50 high has its lower edge at 800 - 100 - 50 =
    // 650.
    for (const PixelRect& part : parts) {
        // GL counts from the bottom.
        reinterpret_cast<Copy>(copy_)(display, window_, part.x, height - part.y - part.height, part.width,
                                      part.height);
    }
    // Xlib queues requests and errors come back later. This waits until the server has handled the
    // copies, so that a refusal reaches `NoteRefusal` before the previous handler returns.
    reinterpret_cast<Sync>(sync_)(display, False);
    setErrorHandler(previous);
    return !refused;
#else
    return false;
#endif
}

}  // namespace tricklet
