#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include "platform/draw/CairoCanvas.h"
#include "platform/draw/GlyphMasks.h"

namespace tricklet {
namespace {

/// A letter as the masks get it: a ring, its origin off its middle, in layout pixels.
void TraceRing(cairo_t* context) {
    cairo_arc(context, 3, -4, 5, 0, 2 * G_PI);
    cairo_new_sub_path(context);
    cairo_arc_negative(context, 3, -4, 2, 0, -2 * G_PI);
}

Bitmap Backdrop() {
    Bitmap bitmap(40, 40);
    std::ranges::fill(bitmap.pixels, 0xFF3060A0u);
    return bitmap;
}

class Masks : public testing::Test {
protected:
    Masks() {
        const Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(map));
        const Owned<PangoFontDescription, pango_font_description_free> face(
            pango_font_description_from_string("Sans 12"));
        font.reset(pango_font_map_load_font(map, context.get(), face.get()));
    }

    PangoFontMap* map = pango_cairo_font_map_get_default();
    Owned<PangoFont, g_object_unref> font;
    GlyphMasks masks;
    int traced = 0;
    const GlyphMasks::Tracer tracer = [this](cairo_t* context) {
        ++traced;
        TraceRing(context);
    };
};

TEST_F(Masks, LayALetterWhereCairoWouldFillItAndTraceItOnceForEachStepOfAPixel) {
    ASSERT_NE(font, nullptr);
    const Color ink{0.9f, 0.2f, 0.1f, 0.8f};
    struct Case {
        float scale;
        Vec2 origin;
    };
    for (const Case& laid : {Case{1, {10.3f, 20.6f}}, Case{2.5f, {12.9f, 21.1f}}, Case{1, {-2.2f, 3.5f}}}) {
        Bitmap ours = Backdrop(), cairos = Backdrop();
        masks.Lay(ours, font.get(), 7, laid.scale, laid.origin, ink, tracer);

        const CairoContext canvas = CanvasOn(cairos);
        cairo_translate(canvas.get(), laid.origin.x, laid.origin.y);
        cairo_scale(canvas.get(), laid.scale, laid.scale);
        TraceRing(canvas.get());
        cairo_set_source_rgba(canvas.get(), ink.r, ink.g, ink.b, ink.a);
        cairo_fill(canvas.get());
        cairo_surface_flush(cairo_get_target(canvas.get()));

        // Within an eighth of a pixel, an edge's pixel changes by an eighth at most; a pixel off, by all.
        int most = 0;
        long ourRed = 0, cairosRed = 0;
        for (std::size_t i = 0; i < ours.pixels.size(); ++i) {
            const int red = ours.pixels[i] >> 16 & 255, cairoRed = cairos.pixels[i] >> 16 & 255;
            most = std::max(most, std::abs(red - cairoRed));
            ourRed += red, cairosRed += cairoRed;
        }
        EXPECT_LE(most, 48) << laid.scale << " at " << laid.origin.x << ", " << laid.origin.y;
        EXPECT_NEAR(double(ourRed), double(cairosRed), 0.01 * double(cairosRed));
    }
    EXPECT_EQ(traced, 3);

    // Laid again a whole pixel along, and a hair off its step, it is not traced again; at another size it is.
    Bitmap bitmap = Backdrop();
    masks.Lay(bitmap, font.get(), 7, 1, {11.31f, 21.6f}, ink, tracer);
    EXPECT_EQ(traced, 3);
    masks.Lay(bitmap, font.get(), 7, 1.5f, {11.3f, 21.6f}, ink, tracer);
    EXPECT_EQ(traced, 4);
    EXPECT_GT(masks.Bytes(), 0u);
}

}  // namespace
}  // namespace tricklet
