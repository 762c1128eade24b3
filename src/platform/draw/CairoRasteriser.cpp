#include "platform/draw/CairoRasteriser.h"

#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include "engine/Log.h"
#include "platform/draw/CairoCanvas.h"

namespace tricklet {
namespace {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr std::uint32_t kLongestSide = 4096;

[[noreturn]] void Throw(GError* raw) {
    const Owned<GError, g_error_free> error(raw);
    throw Error("{}", error ? g_strchomp(error->message) : "it can't be drawn");
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size()) throw Error("it is cut short");
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(at, count)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

/// From the header, since a small file may unpack to gigabytes.
std::uint32_t LongerSide(std::string_view bytes, bool isPng) {
    if (isPng) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    for (std::size_t at = 2;;) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        if (marker < 0xFFC0) throw Error("its header is damaged");
        if (marker <= 0xFFC2) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        at += marker == 0xFFFF ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
}

}  // namespace

Bitmap CairoRasteriser::DrawSvg(std::string_view svg, Vec2 size, int width, int height) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document) Throw(error);

    Bitmap bitmap(width, height);
    const CairoContext canvas = CanvasOn(bitmap);
    cairo_scale(canvas.get(), double(width) / size.x, double(height) / size.y);
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) Throw(error);
    return bitmap;
}

Bitmap CairoRasteriser::Decode(std::string_view bytes) {
    const bool isPng = bytes.starts_with("\x89PNG");
    if (LongerSide(bytes, isPng) > kLongestSide) throw Error("it is over {} pixels a side", kLongestSide);

    const Owned<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const SdlSurface decoded(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    const SdlSurface argb(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                  : nullptr);
    if (!argb) throw Error("{}", SDL_GetError());

    Bitmap bitmap(argb->w, argb->h);
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
    return bitmap;
}

Bitmap CairoRasteriser::Resize(const Bitmap& bitmap, int width, int height) {
    if (width == bitmap.width && height == bitmap.height) return bitmap;
    Bitmap resized(width, height);
    const CairoContext canvas = CanvasOn(resized);
    cairo_scale(canvas.get(), double(width) / bitmap.width, double(height) / bitmap.height);
    cairo_set_source_surface(canvas.get(), SurfaceOn(bitmap).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
    cairo_paint(canvas.get());
    return resized;
}

void CairoRasteriser::WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const bool opaque =
        std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    const CairoSurface surface = SurfaceOn(bitmap, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32);
    if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str())) {
        throw Error("can't write {}: {}", file.string(), cairo_status_to_string(status));
    }
}

}  // namespace tricklet
