#pragma once

#include "engine/draw/Renderer.h"

struct SDL_Window;

namespace tricklet {

/// Draws with SDL's GL renderer. Unless it is given a window, it starts one of its own without a display
/// when something is first drawn; until then it costs nothing.
class SdlRenderer final : public Renderer {
public:
    SdlRenderer();
    ~SdlRenderer() override;

    /// Before anything is drawn. The window must outlive this. Throws when it has no GL.
    void UseWindow(SDL_Window* window);
    /// In pixels, which on a dense display are more than the window's size.
    Vec2 OutputSize();
    /// Whether `Present` can show parts of a frame and keep it for the next one to draw on. Otherwise each
    /// frame in the window must be drawn whole.
    bool ShowsParts();
    /// Shows the frame drawn in the window: these parts of it, where it can show parts. Says whether the
    /// window keeps the frame, for the next to draw only what changes; if not, that must be drawn whole.
    bool Present(std::span<const PixelRect> parts);

    std::unique_ptr<Texture> CreateTexture(int width, int height) override;
    std::unique_ptr<Texture> CreateTarget(int width, int height) override;
    void SetTarget(Texture* target) override;
    void SetClip(const std::optional<PixelRect>& clip) override;
    void Clear(Color color) override;
    void Draw(Texture* texture, std::span<const Vertex> vertices, Blend blend) override;
    void Read(Bitmap& bitmap) override;

private:
    struct Context;

    Context& Started();

    std::unique_ptr<Context> context_;
};

}  // namespace tricklet
