#pragma once

#include <filesystem>
#include <string_view>

#include "engine/draw/Bitmap.h"

namespace tricklet {

/// The machine's picture codecs. Each call throws an `Error` that says what is wrong with its input. Calls
/// may run on several threads at once.
class Rasteriser {
public:
    virtual ~Rasteriser() = default;

    /// Draws a document whose own size is `size`, stretched to `width` by `height` pixels.
    virtual Bitmap DrawSvg(std::string_view svg, Vec2 size, int width, int height) = 0;
    /// A PNG or JPEG file's pixels.
    virtual Bitmap Decode(std::string_view bytes) = 0;
    virtual Bitmap Resize(const Bitmap& bitmap, int width, int height) = 0;
    /// An opaque bitmap is written without an alpha channel.
    virtual void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) = 0;
};

}  // namespace tricklet
