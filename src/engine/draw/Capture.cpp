#include "engine/draw/Capture.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Rasteriser.h"

namespace tricklet::Capture {
namespace {

Vec2 SizeOf(Rect area, float scale) {
    const Vec2 size{std::round(area.Size().x * scale), std::round(area.Size().y * scale)};
    // Written so that a NaN size fails too, which the plain `size.x < 1 || size.y < 1` would let through.
    if (!(size.x >= 1 && size.y >= 1))  // NOLINT(readability-simplify-boolean-expr)
        throw Error("there is nothing to capture in {} by {} pixels", size.x, size.y);
    return size;
}

/// Draws into the painter's own target and reads the top left of it into `bitmap`, then puts the renderer
/// back on the screen.
void DrawAndRead(const Node& root, Rect area, Vec2 size, Color background, Bitmap& bitmap) {
    Painter& painter = Painter::I();
    Renderer& renderer = *Engine::I().Setup().renderer;
    painter.Frame(painter.OffscreenTarget(size), size, background, [&] {
        painter.DrawView(root, area, {{}, size});
    });
    renderer.Read(bitmap);
    renderer.SetTarget(nullptr);
}

Rect ScreenArea() { return {{}, Scene::I().ScreenSize()}; }

}  // namespace

bool IsAvailable() { return Engine::I().Setup().renderer && Engine::I().Setup().rasteriser; }

Bitmap Screen(float scale) { return Tree(Scene::I().Canvas(), ScreenArea(), scale); }

Bitmap Tree(const Node& root, Rect area, float scale, Color background) {
    const Vec2 size = SizeOf(area, scale);
    Bitmap bitmap(int(size.x), int(size.y));
    DrawAndRead(root, area, size, background, bitmap);
    return bitmap;
}

void DrawScreen(float scale) {
    // Software GL finishes the whole frame before it hands out any of its pixels.
    Bitmap pixel(1, 1);
    DrawAndRead(Scene::I().Canvas(), ScreenArea(), SizeOf(ScreenArea(), scale), {}, pixel);
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    Rasteriser* rasteriser = Engine::I().Setup().rasteriser;
    if (!rasteriser) throw Error("this engine has nothing to write {} with", file.string());
    rasteriser->WritePng(bitmap, file);
}

}  // namespace tricklet::Capture
