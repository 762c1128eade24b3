#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <cairo.h>
#include <pango/pango.h>

#include "engine/Math.h"
#include "engine/draw/Bitmap.h"

namespace tricklet {

/// Letters rasterised once and laid on a bitmap as often as they are drawn. Each letter is kept at a quarter
/// of a pixel's steps across and down, so that it stands within an eighth of a pixel of where it was laid
/// out, as the traced outlines it replaces did; filled one by one, they cost ten times as much.
class GlyphMasks {
public:
    GlyphMasks() = default;
    ~GlyphMasks();
    GlyphMasks(const GlyphMasks&) = delete;
    GlyphMasks& operator=(const GlyphMasks&) = delete;

    /// Writes the outline of the glyph, drawn at the origin in layout pixels, into the context's path.
    using Tracer = std::function<void(cairo_t*)>;

    /// Lays the glyph, whose origin `origin` falls on in bitmap pixels and which is drawn `scale` bitmap
    /// pixels for each of its own, over what the bitmap has, in `color`.
    void Lay(Bitmap& bitmap, PangoFont* font, PangoGlyph glyph, float scale, Vec2 origin, Color color,
             const Tracer& trace);

    /// The bytes that the masks take.
    std::size_t Bytes() const { return bytes_; }

private:
    struct Key {
        PangoFont* font;
        PangoGlyph glyph;
        float scale;
        std::uint8_t stepX, stepY;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Mask {
        /// Of its top left pixel, from the pixel in which the glyph's origin lies.
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
    };

    const Mask& Find(const Key& key, const Tracer& trace);
    void Forget();

    std::unordered_map<Key, Mask, KeyHash> masks_;
    std::size_t bytes_ = 0;
};

}  // namespace tricklet
