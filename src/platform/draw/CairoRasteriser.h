#pragma once

#include "engine/draw/Rasteriser.h"

namespace tricklet {

/// SVG through librsvg; PNG and JPEG through SDL2_image, whose own SVG loader garbles valid files.
class CairoRasteriser final : public Rasteriser {
public:
    /// Clears the environment's language names that are not UTF-8, which would abort librsvg: make it on the
    /// main thread, before other threads read the environment.
    CairoRasteriser();

    Bitmap DrawSvg(std::string_view svg, Vec2 size, int width, int height) override;
    Bitmap Decode(std::string_view bytes) override;
    Bitmap Resize(const Bitmap& bitmap, int width, int height) override;
    void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) override;
};

}  // namespace tricklet
