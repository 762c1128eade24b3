#include "platform/draw/CairoRasteriser.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL_image.h>
#include <jpeglib.h>
#include <librsvg/rsvg.h>
#include <png.h>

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

/// libjpeg reports a fault by calling this, which must not return.
struct JpegFaults {
    jpeg_error_mgr manager{};
    std::jmp_buf fault{};
};

/// As the decoder reads the header, which a file made to mislead a reading of our own cannot fool.
std::uint32_t JpegLongerSide(std::string_view bytes) {
    jpeg_decompress_struct reading{};
    JpegFaults faults;
    reading.err = jpeg_std_error(&faults.manager);
    faults.manager.error_exit = [](j_common_ptr common) {
        // NOLINTNEXTLINE(cert-err52-cpp): libjpeg's way of leaving a fault; nothing between needs destroying.
        std::longjmp(reinterpret_cast<JpegFaults*>(common->err)->fault, 1);
    };
    faults.manager.output_message = [](j_common_ptr) {};
    // NOLINTNEXTLINE(cert-err52-cpp)
    if (setjmp(faults.fault) != 0) {
        jpeg_destroy_decompress(&reading);
        throw Error("its header is damaged");
    }
    jpeg_create_decompress(&reading);
    jpeg_mem_src(&reading, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reading, TRUE);
    const std::uint32_t side = std::max(reading.image_width, reading.image_height);
    jpeg_destroy_decompress(&reading);
    return side;
}

/// From the header, since a small file may unpack to gigabytes. A PNG's comes first, where libpng looks for
/// it.
std::uint32_t LongerSide(std::string_view bytes, bool isPng) {
    if (isPng) return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
    return JpegLongerSide(bytes);
}

/// libpng reports a fault by calling this, which must not return.
struct PngFault {
    std::jmp_buf fault{};
    std::string message;
};

/// A picture's rows as a PNG has them: RGB when every pixel is opaque, else RGBA with the colour taken out of
/// the alpha, rounded as cairo's writer does. One row at a time, so that a large picture needs no second
/// copy.
class PngRows {
public:
    explicit PngRows(const Bitmap& bitmap)
        : bitmap_(bitmap),
          opaque_(std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; })),
          row_(static_cast<std::size_t>(bitmap.width) * (opaque_ ? 3 : 4)) {}

    png_uint_32 Width() const { return static_cast<png_uint_32>(bitmap_.width); }
    png_uint_32 Height() const { return static_cast<png_uint_32>(bitmap_.height); }
    int ColorType() const { return opaque_ ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA; }

    unsigned char* Row(png_uint_32 y) {
        unsigned char* byte = row_.data();
        const auto put = [&](std::uint32_t channel) { *byte++ = static_cast<unsigned char>(channel); };
        const auto first = bitmap_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap_.width;
        for (const std::uint32_t pixel : std::span(first, first + bitmap_.width)) {
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 255) {
                put(pixel >> 16 & 255), put(pixel >> 8 & 255), put(pixel & 255);
            } else {
                for (const int shift : {16, 8, 0})
                    put(alpha == 0 ? 0 : ((pixel >> shift & 255) * 255 + alpha / 2) / alpha);
            }
            if (!opaque_) put(alpha);
        }
        return row_.data();
    }

private:
    const Bitmap& bitmap_;
    bool opaque_;
    std::vector<unsigned char> row_;
};

/// Returns the fault, or nothing when the file is written.
std::optional<std::string> WriteRows(std::FILE* out, PngRows& rows) {
    PngFault fault;
    png_structp png = png_create_write_struct(
        PNG_LIBPNG_VER_STRING, &fault,
        [](png_structp writing, png_const_charp message) {
            auto* fault = static_cast<PngFault*>(png_get_error_ptr(writing));
            fault->message = message;
            std::longjmp(fault->fault, 1);  // NOLINT(cert-err52-cpp)
        },
        [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "out of memory";
    }
    // NOLINTNEXTLINE(cert-err52-cpp): libpng's way of leaving a fault; nothing between needs destroying.
    if (setjmp(fault.fault) != 0) {
        png_destroy_write_struct(&png, &info);
        return fault.message;
    }
    png_init_io(png, out);
    // The quickest compression and no filter, which still shrink a picture of flat colours well: the card
    // game writes its share picture of 1030 x 1550 pixels or more as it opens, and zlib's usual level with
    // libpng's choice of filter for each row took 65 to 95 ms of that, against 20 to 30.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, rows.Width(), rows.Height(), 8, rows.ColorType(), PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (png_uint_32 y = 0; y < rows.Height(); ++y) png_write_row(png, rows.Row(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return {};
}

}  // namespace

CairoRasteriser::CairoRasteriser() {
    // librsvg takes its languages from these as it first draws, and ends the process on a name that is not
    // UTF-8. Such a name names no language that the game knows either.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || g_utf8_validate(value, -1, nullptr)) continue;
        Log::Warning("{} is not UTF-8, so it is ignored", name);
        unsetenv(name);
    }
}

Bitmap CairoRasteriser::DrawSvg(std::string_view svg, Vec2 size, int width, int height) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document) Throw(error);

    Bitmap bitmap = Bitmap::ForTexture(width, height);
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
    Bitmap resized = Bitmap::ForTexture(width, height);
    const CairoContext canvas = CanvasOn(resized);
    cairo_scale(canvas.get(), double(width) / bitmap.width, double(height) / bitmap.height);
    cairo_set_source_surface(canvas.get(), SurfaceOn(bitmap).get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
    cairo_paint(canvas.get());
    return resized;
}

void CairoRasteriser::WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    PngRows rows(bitmap);
    const Owned<std::FILE, std::fclose> out(std::fopen(file.c_str(), "wb"));
    if (!out) throw Error("can't write {}: {}", file.string(), std::strerror(errno));
    if (auto fault = WriteRows(out.get(), rows)) throw Error("can't write {}: {}", file.string(), *fault);
    if (std::fflush(out.get()) != 0) throw Error("can't write {}: {}", file.string(), std::strerror(errno));
}

}  // namespace tricklet
