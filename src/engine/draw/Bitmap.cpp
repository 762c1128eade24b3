/*
 * Converts between plain colours and the premultiplied pixels that a bitmap stores, and greys a
 * bitmap or widens it by a margin within its own pixel vector.
 */
#include "engine/draw/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace tricklet {

Color Bitmap::ColorAt(int x, int y) const {
    const std::uint32_t pixel = At(x, y);
    // Divides the alpha back out: 0x80400000 holds red 64 under alpha 128, which gives 0.5. Alpha
    // 0 gives black instead of a division by zero.
    const float alpha = (pixel >> 24) / 255.f;
    return (Color::Hex(pixel) * (alpha > 0 ? 1 / alpha : 0)).WithAlpha(alpha);
}

void Bitmap::MakeGrey() {
    for (std::uint32_t& pixel : pixels) {
        const auto grey = static_cast<std::uint32_t>(ToGrey(Color::Hex(pixel)).r * 255);
        // The multiplication copies the grey into all three channels: 0x40 becomes 0x404040.
        pixel = (pixel & 0xFF000000) | grey * 0x010101;
    }
}

void Bitmap::AddMargin() {
    const int inner = width, rows = height;
    width += 2, height += 2;
    if (inner <= 0 || rows <= 0) {
        pixels.assign(std::size_t(width) * height, 0);
        return;
    }
    pixels.resize(std::size_t(width) * height);
    // From the bottom up, each row lands past the end of where it was, and beyond every row still to move.
    for (int y = rows - 1; y >= 0; --y) {
        const auto from = pixels.begin() + std::ptrdiff_t(y) * inner;
        const auto to = pixels.begin() + std::ptrdiff_t(y + 1) * width + 1;
        std::copy_backward(from, from + inner, to + inner);
        At(0, y + 1) = At(1, y + 1);
        At(width - 1, y + 1) = At(width - 2, y + 1);
    }
    // Copied last, so that the corners take the side margins already filled in.
    std::copy_n(&At(0, 1), width, &At(0, 0));
    std::copy_n(&At(0, height - 2), width, &At(0, height - 1));
}

std::uint32_t ToPixel(Color color) {
    const float alpha = Clamp01(color.a);
    const auto byte = [&](float value) {
        // Clamping comes before the multiplication, so no channel exceeds the alpha. Red 1 at
        // alpha 0.5 gives 0x80800000.
        return static_cast<std::uint32_t>(std::lround(Clamp01(value) * alpha * 255));
    };
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Color ToGrey(Color color) {
    const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {grey, grey, grey, color.a};
}

}  // namespace tricklet
