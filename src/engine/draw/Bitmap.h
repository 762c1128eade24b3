#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace tricklet {

/// Pixels in memory, top row first. Each is 0xAARRGGBB with the alpha premultiplied, so that filtering
/// leaves no dark fringes.
struct Bitmap {
    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t(width) * height) {}
    /// Transparent, with room kept for a pixel's margin all round, so that a bitmap bound for a texture can
    /// take it where it lies (`AddMargin`) rather than beside a copy of itself.
    static Bitmap ForTexture(int width, int height) {
        Bitmap bitmap;
        bitmap.width = width, bitmap.height = height;
        bitmap.pixels.reserve(std::size_t(width + 2) * (height + 2));
        bitmap.pixels.resize(std::size_t(width) * height);
        return bitmap;
    }

    std::uint32_t& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    Color ColorAt(int x, int y) const;
    void MakeGrey();
    /// Repeats the outermost pixels all round, one deep, so that filtering never reaches past the edge.
    /// An empty bitmap becomes a transparent one of two by two more.
    void AddMargin();

    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

/// A colour as a bitmap holds it.
std::uint32_t ToPixel(Color color);
/// The grey that looks as bright.
Color ToGrey(Color color);

}  // namespace tricklet
