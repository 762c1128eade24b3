#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>

#include "engine/draw/Bitmap.h"

namespace tricklet {

/// Whole pixels of a target or a texture, counted from its top left, y down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    long long Area() const { return IsEmpty() ? 0 : static_cast<long long>(width) * height; }
    bool Overlaps(const PixelRect& r) const {
        return x < r.x + r.width && r.x < x + width && y < r.y + r.height && r.y < y + height;
    }
    /// The smallest rectangle that holds both.
    PixelRect Union(const PixelRect& r) const {
        const int left = std::min(x, r.x), top = std::min(y, r.y);
        return {left, top, std::max(x + width, r.x + r.width) - left,
                std::max(y + height, r.y + r.height) - top};
    }
    bool operator==(const PixelRect&) const = default;
};

/// Pixels that the renderer holds. It must not outlive its renderer.
class Texture {
public:
    Texture(int width, int height) : width_(width), height_(height) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces the pixels whose top left corner is (x, y).
    virtual void Write(int x, int y, const Bitmap& bitmap) = 0;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_, height_;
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
    /// Keeps clearing and drawing, into any target, within these pixels until it is lifted with none.
    virtual void SetClip(const std::optional<PixelRect>& clip) = 0;
    virtual void Clear(Color color) = 0;
    /// Three vertices a triangle. Without a texture they are filled with their colour.
    virtual void Draw(Texture* texture, std::span<const Vertex> vertices, Blend blend) = 0;
    /// Fills the bitmap from the top left of the target.
    virtual void Read(Bitmap& bitmap) = 0;
};

}  // namespace tricklet
