#pragma once

#include <SDL.h>

#include "engine/draw/Capture.h"
#include "platform/draw/Graphics.h"
#include "platform/draw/Owned.h"
#include "support/TestEngine.h"

namespace tricklet {

/// An engine that can draw, with "flag.svg": 200 by 100, red on the left and blue on the right.
class DrawingFixture : public testing::Test {
protected:
    static constexpr unsigned kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

    DrawingFixture() {
        game.AddContent("flag.svg",
                        R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="200" height="100"
            viewBox="0 0 2 1"><path d="M0 0h2v1H0z" fill="#F00"/><path d="M1 0h1v1H1z" fill="#00F"/></svg>)");
    }

    /// The middle of the screen, 400 a side, on white.
    static Bitmap Shoot(float scale = 1) {
        return Capture::Tree(Scene::I().Canvas(), Rect::Around({540, 960}, {400, 400}), scale);
    }
    /// The colour at a point of such a shot, from its middle with y up.
    static unsigned At(const Bitmap& shot, Vec2 point) {
        return shot.At(shot.width / 2 + int(point.x), shot.height / 2 - int(point.y)) & 0xFFFFFF;
    }

    /// Draws into a hidden window of this many pixels from now on, before anything has been drawn.
    void DrawIntoWindow(int width, int height) {
        window_ = std::make_unique<HiddenWindow>(width, height);
        graphics.UseWindow(window_->window.get());
    }

    class HiddenWindow {
    public:
        HiddenWindow(int width, int height) {
            if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("no video: {}", SDL_GetError());
            window.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
            if (!window) throw Error("no window: {}", SDL_GetError());
        }
        ~HiddenWindow() {
            window.reset();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        HiddenWindow(const HiddenWindow&) = delete;
        HiddenWindow& operator=(const HiddenWindow&) = delete;

        Owned<SDL_Window, SDL_DestroyWindow> window;
    };

    /// Outlives the renderer that draws into it.
    std::unique_ptr<HiddenWindow> window_;
    Graphics graphics;
    TestEngine game{graphics.Equip()};
};

}  // namespace tricklet
