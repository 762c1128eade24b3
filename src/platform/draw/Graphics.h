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
    /// For changes that the scene knows nothing of, such as whatever is drawn around the screen.
    void Invalidate() {
        shownRevision_.reset();
        shownFirmRevision_.reset();
    }
    /// The window has lost what it showed, or changed its size: the next frame draws all of it.
    void Repaint();
    /// Shows a new frame if one is needed, and says whether it did. `draw` works in the window's pixels from
    /// the bottom left, and calls `Painter::DrawScreen` for the game. Where the window keeps what it shows,
    /// only the parts of the frame that changed are drawn and shown.
    bool ShowFrame(Color background, const std::function<void(Painter&)>& draw);
    /// Whether all that the last frame shown changed merely breathes (`Scene::FirmRevision`).
    bool ShowedOnlyBreaths() const { return onlyBreaths_; }

private:
    SdlRenderer renderer_;
    /// Where a frame for a window larger than `kLargestDrawn` is drawn.
    std::unique_ptr<Texture> shrunk_;
    Vec2 shrunkSize_;
    CairoRasteriser rasteriser_;
    PangoTextLayout textLayout_;
    std::optional<std::uint64_t> shownRevision_, shownFirmRevision_;
    bool repaint_ = false, onlyBreaths_ = false;
};

}  // namespace tricklet
