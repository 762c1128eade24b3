#include "platform/draw/GlyphMasks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/draw/CairoCanvas.h"

namespace tricklet {
namespace {

/// Steps of a pixel at which a glyph is kept.
constexpr int kSteps = 4;
/// The masks go all at once past this, which a screen's letters, some hundreds of masks, stay well within.
constexpr std::size_t kMostBytes = 2u << 20;

/// The path's points, scaled, with its lowest and highest.
struct Outline {
    Owned<cairo_path_t, cairo_path_destroy> path;
    float left = std::numeric_limits<float>::max(), top = left, right = -left, bottom = -left;
};

Outline Traced(const GlyphMasks::Tracer& trace, float scale) {
    Bitmap unused(1, 1);
    const CairoContext tracer = CanvasOn(unused);
    cairo_scale(tracer.get(), scale, scale);
    trace(tracer.get());
    // Read back in device space, so that the points are in bitmap pixels.
    cairo_identity_matrix(tracer.get());
    Outline outline{Owned<cairo_path_t, cairo_path_destroy>(cairo_copy_path(tracer.get()))};
    const cairo_path_t& path = *outline.path;
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        for (int point = 1; point < path.data[i].header.length; ++point) {
            const auto x = static_cast<float>(path.data[i + point].point.x);
            const auto y = static_cast<float>(path.data[i + point].point.y);
            outline.left = std::min(outline.left, x), outline.right = std::max(outline.right, x);
            outline.top = std::min(outline.top, y), outline.bottom = std::max(outline.bottom, y);
        }
    }
    return outline;
}

/// x / 255, rounded, for x up to 255 * 255.
constexpr std::uint32_t Share(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

/// Lays the colour, premultiplied, over the pixel by the coverage, as Cairo does. Cairo's pixels hold blue,
/// green, red and alpha from the lowest byte up, and so does `ink`.
void Over(std::uint32_t& pixel, std::uint32_t ink, std::uint32_t coverage) {
    const std::uint32_t keep = 255 - Share((ink >> 24) * coverage);
    std::uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t laid =
            Share((ink >> shift & 255) * coverage) + Share((pixel >> shift & 255) * keep);
        result |= std::min(laid, 255u) << shift;
    }
    pixel = result;
}

std::uint32_t Premultiplied(Color color) {
    const auto byte = [&](float channel) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(channel * color.a, 0.f, 1.f) * 255));
    };
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

}  // namespace

GlyphMasks::~GlyphMasks() { Forget(); }

std::size_t GlyphMasks::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>()(key.font);
    hash = hash * 31 + key.glyph;
    hash = hash * 31 + std::hash<float>()(key.scale);
    return hash * 31 + key.stepX * kSteps + key.stepY;
}

void GlyphMasks::Lay(Bitmap& bitmap, PangoFont* font, PangoGlyph glyph, float scale, Vec2 origin, Color color,
                     const Tracer& trace) {
    // The pixel that the origin lies in, and the step within it that is nearest.
    auto pixelX = static_cast<int>(std::floor(origin.x)), pixelY = static_cast<int>(std::floor(origin.y));
    int stepX = static_cast<int>(std::lround((origin.x - pixelX) * kSteps));
    int stepY = static_cast<int>(std::lround((origin.y - pixelY) * kSteps));
    if (stepX == kSteps) stepX = 0, ++pixelX;
    if (stepY == kSteps) stepY = 0, ++pixelY;
    const Mask& mask = Find({font, glyph, scale, std::uint8_t(stepX), std::uint8_t(stepY)}, trace);

    const std::uint32_t ink = Premultiplied(color);
    const int x0 = pixelX + mask.left, y0 = pixelY + mask.top;
    for (int y = std::max(0, -y0); y < mask.height && y0 + y < bitmap.height; ++y) {
        for (int x = std::max(0, -x0); x < mask.width && x0 + x < bitmap.width; ++x) {
            const std::uint8_t coverage = mask.coverage[std::size_t(y) * mask.width + x];
            if (coverage) Over(bitmap.At(x0 + x, y0 + y), ink, coverage);
        }
    }
}

const GlyphMasks::Mask& GlyphMasks::Find(const Key& key, const Tracer& trace) {
    if (const auto found = masks_.find(key); found != masks_.end()) return found->second;
    if (bytes_ > kMostBytes) Forget();

    const Outline outline = Traced(trace, key.scale);
    const float shiftX = float(key.stepX) / kSteps, shiftY = float(key.stepY) / kSteps;
    Mask mask;
    if (outline.path->num_data > 0 && outline.left <= outline.right) {
        // A pixel more all round, for the edge's partly covered pixels.
        mask.left = static_cast<int>(std::floor(outline.left + shiftX)) - 1;
        mask.top = static_cast<int>(std::floor(outline.top + shiftY)) - 1;
        mask.width = static_cast<int>(std::ceil(outline.right + shiftX)) + 1 - mask.left;
        mask.height = static_cast<int>(std::ceil(outline.bottom + shiftY)) + 1 - mask.top;
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, mask.width);
        std::vector<std::uint8_t> rows(std::size_t(stride) * mask.height);
        const CairoSurface surface(cairo_image_surface_create_for_data(rows.data(), CAIRO_FORMAT_A8,
                                                                       mask.width, mask.height, stride));
        const CairoContext canvas(cairo_create(surface.get()));
        cairo_translate(canvas.get(), shiftX - mask.left, shiftY - mask.top);
        cairo_append_path(canvas.get(), outline.path.get());
        cairo_fill(canvas.get());
        cairo_surface_flush(surface.get());
        mask.coverage.resize(std::size_t(mask.width) * mask.height);
        for (int y = 0; y < mask.height; ++y) {
            std::copy_n(rows.begin() + std::ptrdiff_t(y) * stride, mask.width,
                        mask.coverage.begin() + std::ptrdiff_t(y) * mask.width);
        }
    }
    // Held, so that no later font takes its address.
    g_object_ref(key.font);
    bytes_ += mask.coverage.size() + sizeof(Mask);
    return masks_.emplace(key, std::move(mask)).first->second;
}

void GlyphMasks::Forget() {
    for (const auto& [key, mask] : masks_) g_object_unref(key.font);
    masks_.clear();
    bytes_ = 0;
}

}  // namespace tricklet
