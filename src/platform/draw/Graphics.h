#pragma once

#include <functional>

#include "engine/Engine.h"
#include "platform/draw/CairoRasteriser.h"
#include "platform/draw/PangoTextLayout.h"
#include "platform/draw/SdlRenderer.h"

namespace tricklet {

class Painter;

/// All that an engine needs to measure and draw. Each part starts when it is first used, so a run that draws
/// nothing never touches GL. It must outlive the engines that it equips, and serves one after another.
///
///     Graphics graphics;
///     Engine engine(graphics.Equip({.contentRoots = Content::DefaultRoots()}));
///     Capture::SavePng(Capture::Screen(0.5f), "screen.png");
class Graphics {
public:
    EngineSetup Equip(EngineSetup setup = {});

    /// Draws into this window from now on. Call it before anything is drawn, and let the window, made with
    /// `SDL_WINDOW_OPENGL`, outlive this. Throws when there is no GL.
    void UseWindow(SDL_Window* window) { renderer_.UseWindow(window); }
    /// The size at which frames are drawn, in pixels: the window's, as far as `kLargestDrawn` allows. A
    /// larger window is drawn at that size and scaled up, so that its cost has a bound.
    Vec2 WindowSize();
    static constexpr float kLargestDrawn = 4320;

    /// Whether the window lags behind the scene.
    bool NeedsFrame() const;
    /// For changes that the scene knows nothing of: the window's size, whatever is drawn around the screen.
    void Invalidate() { shownRevision_.reset(); }
    /// Shows a new frame if one is needed, and says whether it did. `draw` works in the window's pixels from
    /// the bottom left, and calls `Painter::DrawScreen` for the game.
    bool ShowFrame(Color background, const std::function<void(Painter&)>& draw);

private:
    SdlRenderer renderer_;
    /// Where a frame for a window larger than `kLargestDrawn` is drawn.
    std::unique_ptr<Texture> shrunk_;
    Vec2 shrunkSize_;
    CairoRasteriser rasteriser_;
    PangoTextLayout textLayout_;
    std::optional<std::uint64_t> shownRevision_;
};

}  // namespace tricklet
