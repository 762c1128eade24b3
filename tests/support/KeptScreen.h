#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/draw/Painter.h"

namespace tricklet {

/// A target that keeps what is drawn into it, as the window does, with the screen drawn into it frame after
/// frame as the window has it: only what changed since the frame before.
class KeptScreen {
public:
    /// Into a texture of its own, or into the renderer's window, which must then be of the screen's size at
    /// that scale: a window's pixels count up from its bottom where a texture's count down from its top.
    enum class Into { Texture, Window };

    explicit KeptScreen(float scale, Into into = Into::Texture)
        : renderer_(*Engine::I().Setup().renderer),
          size_{std::round(Scene::I().ScreenSize().x * scale), std::round(Scene::I().ScreenSize().y * scale)},
          target_(into == Into::Texture ? renderer_.CreateTarget(int(size_.x), int(size_.y)) : nullptr) {}

    /// Draws a frame, and reads all that the target shows.
    Bitmap Draw() {
        Painter& painter = Painter::I();
        painter.Frame(
            target_.get(), size_, {}, [&] { Screen(); }, Painter::Redraw::Changes);
        for (const PixelRect& part : painter.Drawn()) drawnPixels += part.Area();
        pixels += static_cast<long long>(size_.x * size_.y);
        return Read();
    }
    /// Draws the frame again, whole, and reads it: the window and a texture are filled by different rules
    /// where an edge lies on a pixel's middle, so a frame in the window is compared with one there.
    Bitmap DrawWhole() {
        Painter& painter = Painter::I();
        painter.ForgetShown();
        painter.Frame(
            target_.get(), size_, {}, [&] { Screen(); }, Painter::Redraw::Changes);
        return Read();
    }

    /// Of all frames drawn: the pixels that were drawn, and all the pixels that they showed.
    long long drawnPixels = 0, pixels = 0;

private:
    void Screen() const { Painter::I().DrawScreen({{}, size_}); }
    Bitmap Read() {
        Bitmap shown(int(size_.x), int(size_.y));
        renderer_.SetTarget(target_.get());
        renderer_.Read(shown);
        renderer_.SetTarget(nullptr);
        return shown;
    }

    Renderer& renderer_;
    Vec2 size_;
    std::unique_ptr<Texture> target_;
};

}  // namespace tricklet
