/*
 * Drains SDL's event queue and turns what it finds into calls on the phone and on the engine's
 * input. PumpWindowEvents picks a handler by event type; pointer positions pass through ToLayout
 * first, and keys are tried as editing keys before they count as phone controls. Closing and
 * redrawing are only noted in the returned WindowRequests, for the caller to act on.
 * WaitForWindowEvent takes nothing from the queue, so a loop can wait first and pump afterwards.
 */
#include "platform/phone/WindowEvents.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "platform/draw/Owned.h"
#include "platform/phone/Phone.h"
#include "platform/phone/PhoneLayout.h"
#include "platform/phone/Window.h"

namespace tricklet {
namespace {

/// `point` counts from the window's top left.
Vec2 ToLayout(const Window& window, Vec2 point) {
    const Vec2 size = window.Size();
    // Window y grows downwards and layout y upwards, so y is flipped before the fit is undone: in
    // a window 800 high, y 100 becomes 700. If the fit has no inverse, a default Affine is used in
    // its place.
    return PhoneLayout::FitInto(size).Inverse().value_or(Affine{}).Point({point.x, size.y - point.y});
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return {};
    }
}

/// On a keyboard for another script, the Latin letter that is printed on the same key.
std::optional<char> CharacterOf(const SDL_Keysym& key) {
    // SDL gives keys that print an ASCII character that character as their code. Keys without a
    // character have codes far above 127 and fall through.
    if (key.sym > 0 && key.sym < 128) return static_cast<char>(key.sym);
    if (key.scancode < SDL_SCANCODE_A || key.scancode > SDL_SCANCODE_Z) return {};
    // The scancode names the key's position, whatever the script: the key two after SDL_SCANCODE_A
    // gives 'a' + 2, which is 'c'.
    return static_cast<char>('a' + key.scancode - SDL_SCANCODE_A);
}

std::optional<Control> ControlOf(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Control::TwoFingers;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Control::Pinch;
        case SDLK_KP_MINUS:
        case SDLK_VOLUMEDOWN: return Control::VolumeDown;
        case SDLK_KP_PLUS:
        case SDLK_VOLUMEUP: return Control::VolumeUp;
        case SDLK_AC_BACK: return Control::Back;
        default: break;
    }
    const auto character = CharacterOf(key);
    return character ? ControlForKey(*character) : std::nullopt;
}

void OnKey(const SDL_KeyboardEvent& event, Phone& phone, bool typing) {
    const bool down = event.state == SDL_PRESSED;
    if (const auto key = KeyOf(event.keysym.sym)) {
        // Held state follows both press and release, while Press below fires on the way down only.
        // Auto-repeat counts only while typing, so a held Backspace goes on deleting but acts once
        // elsewhere.
        Input::I().SetHeld(*key, down);
        if (down && (typing || !event.repeat)) Input::I().Press(*key);
    } else if (typing && down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        // SDL hands over the clipboard text as memory that the caller must release with SDL_free,
        // which is why it is owned here.
        const Owned<char, SDL_free> pasted(SDL_GetClipboardText());
        if (pasted) Input::I().Type(pasted.get());
    } else if (const auto control = ControlOf(event.keysym)) {
        // Releases go through even while typing, so a control pressed before typing began does not
        // stay down.
        if (!down) {
            phone.KeyUp(*control);
        } else if (!event.repeat && (!typing || control == Control::Back)) {
            // Back is the one control that still works while typing. Repeats are left out, so
            // holding a key gives a single KeyDown.
            phone.KeyDown(*control);
        }
    }
}

void OnMouseButton(const SDL_MouseButtonEvent& event, const Window& window, Phone& phone) {
    const bool down = event.state == SDL_PRESSED;
    // The side button acts as the Back key, on its press only, and then leaves at the next check.
    if (event.button == SDL_BUTTON_X1 && down) Input::I().Press(Key::Back);
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    const auto button = event.button == SDL_BUTTON_LEFT ? Phone::Button::Left : Phone::Button::Right;
    down ? phone.MouseDown(button, ToLayout(window, {float(event.x), float(event.y)}))
         : phone.MouseUp(button);
}

void OnTouch(const SDL_TouchFingerEvent& event, const Window& window, Phone& phone) {
    // A touchpad reports fingers too, but it is the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. Keeping the low 31 makes the id fit a non-negative int and
    // stay the same from down to up.
    const int id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    // SDL reports touches as fractions of the window: 0.5 across a width of 400 is 200.
    const Vec2 point = ToLayout(window, Vec2{event.x, event.y} * window.Size());
    if (event.type == SDL_FINGERDOWN) phone.TouchDown(id, point);
    if (event.type == SDL_FINGERMOTION) phone.TouchMove(id, point);
    if (event.type == SDL_FINGERUP) phone.TouchUp(id);
}

void OnWindow(const SDL_WindowEvent& event, const Window& window, Phone& phone, WindowRequests& requests) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window.KeepWithinLargest();
            // Only a flag is set, so many resize events in one pump ask for a single redraw.
            requests.redraw = true;
            break;
        case SDL_WINDOWEVENT_LEAVE: phone.MouseLeave(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Input::I().SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // SDL lets go of the keys itself, but the buttons may come up over another window.
            phone.MouseUp(Phone::Button::Left);
            phone.MouseUp(Phone::Button::Right);
            Input::I().SetFocus(false);
            break;
        default: break;
    }
}

}  // namespace

bool WaitForWindowEvent(std::chrono::steady_clock::time_point until) {
    // Rounding up keeps a caller from spinning through the last fraction of a millisecond: 0.4 ms
    // left waits 1 ms, not 0. A time already past gives a negative count, which becomes 0 and only
    // checks the queue.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) == 1;
}

WindowRequests PumpWindowEvents(const Window& window, Phone& phone, bool typing) {
    // SDL_QUIT below can add to this answer but never takes it back.
    WindowRequests requests{.close = Window::IsAskedToClose()};
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: requests.close = true; break;
            case SDL_WINDOWEVENT: OnWindow(event.window, window, phone, requests); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key, phone, typing); break;
            // Characters come only from here, not from OnKey, so a typed letter is not entered
            // twice.
            case SDL_TEXTINPUT: Input::I().Type(event.text.text); break;
            case SDL_MOUSEMOTION:
                phone.MouseMove(ToLayout(window, {float(event.motion.x), float(event.motion.y)}));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnMouseButton(event.button, window, phone); break;
            case SDL_MOUSEWHEEL: phone.Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnTouch(event.tfinger, window, phone); break;
            default: break;
        }
    }
    return requests;
}

}  // namespace tricklet
