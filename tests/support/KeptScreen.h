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
    explicit KeptScreen(float scale)
        : renderer_(*Engine::I().Setup().renderer),
          size_{std::round(Scene::I().ScreenSize().x * scale), std::round(Scene::I().ScreenSize().y * scale)},
          target_(renderer_.CreateTarget(int(size_.x), int(size_.y))) {}

    /// Draws a frame, and reads all that the target shows.
    Bitmap Draw() {
        Painter& painter = Painter::I();
        const auto screen = [&] { painter.DrawScreen({{}, size_}); };
        painter.Frame(target_.get(), size_, {}, screen, Painter::Redraw::Changes);
        for (const PixelRect& part : painter.Drawn()) drawnPixels += part.Area();
        pixels += static_cast<long long>(size_.x * size_.y);
        Bitmap shown(int(size_.x), int(size_.y));
        renderer_.SetTarget(target_.get());
        renderer_.Read(shown);
        renderer_.SetTarget(nullptr);
        return shown;
    }

    /// Of all frames drawn: the pixels that were drawn, and all the pixels that they showed.
    long long drawnPixels = 0, pixels = 0;

private:
    Renderer& renderer_;
    Vec2 size_;
    std::unique_ptr<Texture> target_;
};

}  // namespace tricklet
