#include "engine/draw/Capture.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Rasteriser.h"

namespace tricklet::Capture {

bool IsAvailable() { return Engine::I().Setup().renderer && Engine::I().Setup().rasteriser; }

Bitmap Screen(float scale) { return Tree(Scene::I().Canvas(), {{}, Scene::I().ScreenSize()}, scale); }

Bitmap Tree(const Node& root, Rect area, float scale, Color background) {
    const Vec2 size{std::round(area.Size().x * scale), std::round(area.Size().y * scale)};
    // Written so that a NaN size fails too, which the plain `size.x < 1 || size.y < 1` would let through.
    if (!(size.x >= 1 && size.y >= 1))  // NOLINT(readability-simplify-boolean-expr)
        throw Error("there is nothing to capture in {} by {} pixels", size.x, size.y);

    Painter& painter = Painter::I();
    Renderer& renderer = *Engine::I().Setup().renderer;
    Texture* const target = painter.OffscreenTarget(size);
    painter.Frame(target, size, background, [&] { painter.DrawView(root, area, {{}, size}); });
    Bitmap bitmap(int(size.x), int(size.y));
    renderer.Read(bitmap);
    renderer.SetTarget(nullptr);
    return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    Rasteriser* rasteriser = Engine::I().Setup().rasteriser;
    if (!rasteriser) throw Error("this engine has nothing to write {} with", file.string());
    rasteriser->WritePng(bitmap, file);
}

}  // namespace tricklet::Capture
