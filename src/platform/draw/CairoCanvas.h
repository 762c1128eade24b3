#pragma once

#include <cairo.h>

#include "engine/draw/Bitmap.h"
#include "platform/draw/Owned.h"

namespace tricklet {

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = Owned<cairo_t, cairo_destroy>;

/// A surface on the bitmap's own memory, which is laid out as Cairo wants it.
inline CairoSurface SurfaceOn(const Bitmap& bitmap, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return CairoSurface(
        cairo_image_surface_create_for_data(bytes, format, bitmap.width, bitmap.height, bitmap.width * 4));
}

inline CairoContext CanvasOn(Bitmap& bitmap) { return CairoContext(cairo_create(SurfaceOn(bitmap).get())); }

}  // namespace tricklet
