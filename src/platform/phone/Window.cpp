#include "platform/phone/Window.h"

#include <csignal>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/draw/Bitmap.h"
#include "platform/draw/Owned.h"
#include "platform/phone/PhoneLayout.h"

namespace tricklet {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr float kSmallestScale = 0.2f;
/// Past the largest displays, 7680 x 4320. Software GL copies the whole window at every frame, which at
/// 16000 a side takes gigabytes and seconds, and past 32000 X can't take the frame at all.
constexpr int kLargestSide = 8192;

volatile std::sig_atomic_t askedToClose = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

void AskToClose(int /*signal*/) { askedToClose = 1; }

/// The first SIGINT or SIGTERM asks the game to close, which it does at the end of the step; the handler then
/// falls back to the default, so the next one ends a game that is stuck in a step.
void CatchSignals(bool catches) {
    struct sigaction action {};
    action.sa_handler = catches ? AskToClose : SIG_DFL;  // NOLINT(cppcoreguidelines-pro-type-union-access)
    action.sa_flags = catches ? SA_RESETHAND : 0;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
    askedToClose = 0;
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    CatchSignals(true);
    SDL_SetHint(SDL_HINT_APP_NAME, "Tricklet");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // Left to itself, SDL would settle for a driver that shows nothing.
    std::string drivers;
    if (std::getenv("DISPLAY")) drivers += "x11,";
    if (std::getenv("WAYLAND_DISPLAY")) drivers += "wayland,";
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) drivers = chosen;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (drivers.empty() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        CatchSignals(false);
        throw Error("there is no display to open a window on; start the game from a desktop");
    }
    SDL_StopTextInput();
}

}  // namespace

Window::Window() {
    StartVideo();
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 whole = PhoneLayout::kWhole.Size();
    const Vec2 size =
        whole * std::min(float(desktop.w) / whole.x, float(desktop.h) / whole.y) * kShareOfDesktop;
    window_ = SDL_CreateWindow(
        "Tricklet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(std::ceil(size.x)), int(size.y),
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) {
        const Error error("can't open a window: {}", SDL_GetError());
        SDL_Quit();
        CatchSignals(false);
        throw error;
    }
    SDL_SetWindowMinimumSize(window_, int(whole.x * kSmallestScale), int(whole.y * kSmallestScale));
    SDL_SetWindowMaximumSize(window_, kLargestSide, kLargestSide);
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
    CatchSignals(false);
}

void Window::KeepWithinLargest() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width > kLargestSide || height > kLargestSide) {
        SDL_SetWindowSize(window_, std::min(width, kLargestSide), std::min(height, kLargestSide));
    }
}

bool Window::IsAskedToClose() { return askedToClose != 0; }

void Window::Tell(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) != 0) {
        Log::Warning("the message can't be shown: {}", SDL_GetError());
    }
}

void Window::Show() { SDL_ShowWindow(window_); }

void Window::SetIcon(const Bitmap& icon) {
    std::vector<std::uint32_t> pixels = icon.pixels;
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window_, surface.get());
}

bool Window::IsVisible() const {
    return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {float(width), float(height)};
}

}  // namespace tricklet
