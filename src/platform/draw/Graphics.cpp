#include "platform/draw/Graphics.h"

#include <cmath>

#include "engine/Scene.h"
#include "engine/draw/Painter.h"

namespace tricklet {

EngineSetup Graphics::Equip(EngineSetup setup) {
    setup.renderer = &renderer_;
    setup.rasteriser = &rasteriser_;
    setup.textLayout = &textLayout_;
    Invalidate();
    return setup;
}

bool Graphics::NeedsFrame() const { return shownRevision_ != Scene::I().Revision(); }

Vec2 Graphics::WindowSize() {
    const Vec2 window = renderer_.OutputSize();
    const float shrink = std::min(1.f, kLargestDrawn / std::max({window.x, window.y, 1.f}));
    return shrink == 1 ? window : Vec2{std::round(window.x * shrink), std::round(window.y * shrink)};
}

bool Graphics::ShowFrame(Color background, const std::function<void(Painter&)>& draw) {
    if (!NeedsFrame()) return false;
    shownRevision_ = Scene::I().Revision();
    Painter& painter = Painter::I();
    const Vec2 window = renderer_.OutputSize(), drawn = WindowSize();
    if (drawn == window) {
        shrunk_.reset();
        painter.Frame(nullptr, window, background, [&] { draw(painter); });
    } else {
        if (!shrunk_ || shrunkSize_ != drawn) {
            shrunk_.reset();
            shrunk_ = renderer_.CreateTarget(int(drawn.x), int(drawn.y));
            shrunkSize_ = drawn;
        }
        painter.Frame(shrunk_.get(), drawn, background, [&] { draw(painter); });
        renderer_.SetTarget(nullptr);
        const auto corner = [](Vec2 position, Vec2 uv) {
            return Renderer::Vertex{.position = position, .uv = uv, .r = 255, .g = 255, .b = 255, .a = 255};
        };
        const Renderer::Vertex quad[]{corner({0, 0}, {0, 0}),
                                      corner({window.x, 0}, {1, 0}),
                                      corner({0, window.y}, {0, 1}),
                                      corner({window.x, 0}, {1, 0}),
                                      corner({window.x, window.y}, {1, 1}),
                                      corner({0, window.y}, {0, 1})};
        renderer_.Draw(shrunk_.get(), quad, Renderer::Blend::Over);
    }
    renderer_.Present();
    return true;
}

}  // namespace tricklet
