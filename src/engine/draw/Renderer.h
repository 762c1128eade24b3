#pragma once

#include <memory>
#include <span>

#include "engine/draw/Bitmap.h"

namespace tricklet {

/// Pixels that the renderer holds. It must not outlive its renderer.
class Texture {
public:
    virtual ~Texture() = default;
    /// Replaces the pixels whose top left corner is (x, y).
    virtual void Write(int x, int y, const Bitmap& bitmap) = 0;
};

/// The machine's way to draw triangles. Unlike the rest of the engine it counts from the top left, y down.
class Renderer {
public:
    struct Vertex {
        /// In pixels of the target, and in fractions of the texture.
        Vec2 position, uv;
        /// Premultiplied.
        std::uint8_t r, g, b, a;
    };
    enum class Blend {
        Over,
        /// Keeps what is there, as far as what is drawn is opaque.
        KeepInside
    };

    virtual ~Renderer() = default;

    virtual std::unique_ptr<Texture> CreateTexture(int width, int height) = 0;
    /// A texture that can be drawn into.
    virtual std::unique_ptr<Texture> CreateTarget(int width, int height) = 0;
    /// Null is the window.
    virtual void SetTarget(Texture* target) = 0;
    virtual void Clear(Color color) = 0;
    /// Three vertices a triangle. Without a texture they are filled with their colour.
    virtual void Draw(Texture* texture, std::span<const Vertex> vertices, Blend blend) = 0;
    /// Fills the bitmap from the top left of the target.
    virtual void Read(Bitmap& bitmap) = 0;
};

}  // namespace tricklet
