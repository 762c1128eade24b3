/*
 * Keeps a window in step with the scene and skips the drawing when nothing has changed. A frame
 * notes the scene's revision, and the next one is drawn only once the two differ. It goes from the
 * painter straight to the window or, when the window is too large, into a smaller texture that is
 * then stretched over it.
 */
#include "platform/draw/Graphics.h"

#include <cmath>

#include "engine/Scene.h"
#include "engine/draw/Painter.h"

namespace tricklet {

EngineSetup Graphics::Equip(EngineSetup setup) {
    setup.renderer = &renderer_;
    setup.rasteriser = &rasteriser_;
    setup.textLayout = &textLayout_;
    textLayout_.Prepare(setup.contentRoots);
    // Revisions shown for an earlier engine are forgotten, lest an equal number pass for a frame
    // already shown.
    Invalidate();
    return setup;
}

bool Graphics::NeedsFrame() const { return shownRevision_ != Scene::I().Revision(); }

Vec2 Graphics::WindowSize() {
    const Vec2 window = renderer_.OutputSize();
    // A window of 7680 by 4320 shrinks by 0.5625 to 4320 by 2430. The 1 in the divisor keeps an
    // empty window from dividing by zero.
    const float shrink = std::min(1.f, kLargestDrawn / std::max({window.x, window.y, 1.f}));
    return shrink == 1 ? window : Vec2{std::round(window.x * shrink), std::round(window.y * shrink)};
}

void Graphics::Repaint() {
    Invalidate();
    repaint_ = true;
}

bool Graphics::ShowFrame(Color background, const std::function<void(Painter&)>& draw) {
    if (!NeedsFrame()) return false;
    const Scene& scene = Scene::I();
    shownRevision_ = scene.Revision();
    // After `Invalidate` the old value is empty and equals no revision, so that frame doesn't
    // count as mere breathing.
    onlyBreaths_ = std::exchange(shownFirmRevision_, scene.FirmRevision()) == scene.FirmRevision();
    Painter& painter = Painter::I();
    if (std::exchange(repaint_, false)) painter.ForgetShown();
    const auto frame = [&] { draw(painter); };
    const Vec2 window = renderer_.OutputSize(), drawn = WindowSize();
    if (drawn == window) {
        shrunk_.reset();
        const auto redraw = renderer_.ShowsParts() ? Painter::Redraw::Changes : Painter::Redraw::All;
        painter.Frame(nullptr, window, background, frame, redraw);
        // False means that the buffers were swapped, so the next frame can't build on what the
        // back one holds.
        if (!renderer_.Present(painter.Drawn())) painter.ForgetShown();
        return true;
    }
    // Too large to draw at its size: drawn whole, smaller, and scaled up.
    if (!shrunk_ || shrunkSize_ != drawn) {
        shrunk_.reset();
        shrunk_ = renderer_.CreateTarget(int(drawn.x), int(drawn.y));
        shrunkSize_ = drawn;
    }
    painter.Frame(shrunk_.get(), drawn, background, frame, Painter::Redraw::All);
    renderer_.SetTarget(nullptr);
    const auto corner = [](Vec2 position, Vec2 uv) {
        return Renderer::Vertex{.position = position, .uv = uv, .r = 255, .g = 255, .b = 255, .a = 255};
    };
    const Renderer::Vertex quad[]{
        corner({0, 0}, {0, 0}),        corner({window.x, 0}, {1, 0}),        corner({0, window.y}, {0, 1}),
        corner({window.x, 0}, {1, 0}), corner({window.x, window.y}, {1, 1}), corner({0, window.y}, {0, 1})};
    renderer_.Draw(shrunk_.get(), quad, Renderer::Blend::Over);
    const PixelRect whole{.width = int(window.x), .height = int(window.y)};
    renderer_.Present(std::span(&whole, 1));
    // The painter now remembers the texture's picture, on which a later frame drawn straight to
    // the window must not build.
    painter.ForgetShown();
    return true;
}

}  // namespace tricklet
