#pragma once

#include "engine/draw/Capture.h"
#include "platform/draw/Graphics.h"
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

    Graphics graphics;
    TestEngine game{graphics.Equip()};
};

}  // namespace tricklet
