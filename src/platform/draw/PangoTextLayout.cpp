/*
 * Lays out rich text with Pango and paints it letter by letter on bitmaps. A layout call takes the
 * fonts, waiting for them if they are still being opened, and builds a block that hands its text
 * and spans to Pango, then places the finished lines by its own line heights. Painting walks those
 * lines again, strokes the outlines through Cairo and lays the fills from cached masks. Pango
 * counts y downwards in its own units, while the block counts y upwards from its top edge at 0, so
 * lines lie at negative y; `unit_` converts between the two.
 */
#include "platform/draw/PangoTextLayout.h"

#include <pango/pangocairo.h>

#include "engine/Log.h"
#include "engine/assets/Content.h"
#include "platform/draw/CairoCanvas.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/GlyphMasks.h"

namespace tricklet {
namespace {

/// Every text is laid out at this size and scaled, so that each face is opened once, not once for each size.
constexpr double kLayoutSize = 64;

// The faces' own line heights run from 1.36 to 2.1 sizes, so one borrowed letter would make a line jump.
// These are in font sizes.
constexpr float kLineHeight = 1.2f, kTallLineHeight = 1.45f, kCapitalHeight = 0.7f;

/// Whether the text has a script that stacks marks above and below its letters.
bool NeedsTallLines(const std::string& text) {
    // A single letter of these scripts makes all the lines of the text tall, which keeps them
    // evenly spaced.
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(at));
        if (script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_THAI ||
            script == G_UNICODE_SCRIPT_DEVANAGARI) {
            return true;
        }
    }
    return false;
}

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

class PangoBlock final : public TextBlock {
public:
    // The order matters: the attributes must be set before the lines are read, since changing a
    // layout discards its lines, and `placed_` keeps pointers to them. From then on the layout is
    // only read.
    PangoBlock(PangoContext* context, const RichText& content, const TextRequest& request)
        : layout_(pango_layout_new(context)),
          content_(content),
          unit_(request.fontSize / kLayoutSize / PANGO_SCALE) {
        pango_layout_set_text(layout_.get(), content.text.data(), static_cast<int>(content.text.size()));
        // A direction that the request names is taken from the context; otherwise Pango goes by
        // the text's own letters.
        pango_layout_set_auto_dir(layout_.get(), !request.rightToLeft.has_value());
        // The small excess makes up for rounding down, so that a text still fits in a width equal
        // to its own.
        if (request.wrapWidth) pango_layout_set_width(layout_.get(), ToPango(*request.wrapWidth + 0.01f));
        ApplySpans();
        PlaceLines(request);
        characterCount = pango_layout_get_character_count(layout_.get());
        hasMissingGlyphs = pango_layout_get_unknown_glyphs_count(layout_.get()) > 0;
    }

    // Finds the last line that starts at or before the character: with lines starting at 0 and 5,
    // index 4 is on the first and 5 on the second. The index must not be negative. In right to
    // left text the leading edge is the right one, hence the min and max.
    Rect CharacterBox(int index) const override {
        const auto number = std::ranges::upper_bound(lines, index, {}, &Line::start) - lines.begin() - 1;
        const Placed& line = placed_[number];
        int leading = 0, trailing = 0;
        pango_layout_line_index_to_x(line.pango, ByteOf(index), false, &leading);
        pango_layout_line_index_to_x(line.pango, ByteOf(index), true, &trailing);
        return {{line.origin.x + std::min(leading, trailing) * unit_, line.top - lines[number].height},
                {line.origin.x + std::max(leading, trailing) * unit_, line.top}};
    }

    // `corner` is the point of the block that falls on the bitmap's top left. The outline goes
    // first and the fills over it, so that no letter's outline covers its neighbour's fill.
    void Paint(Bitmap& bitmap, Vec2 corner, float scale, const TextInk& ink) const override {
        const double pixel = unit_ * PANGO_SCALE;
        const std::vector<Letter> letters = Letters(ByteOf(ink.visibleCharacters.value_or(characterCount)));
        if (ink.outline > 0) {
            const CairoContext canvas = CanvasOn(bitmap);
            cairo_scale(canvas.get(), scale, scale);
            cairo_translate(canvas.get(), -corner.x, corner.y);
            cairo_scale(canvas.get(), pixel, pixel);
            for (const Letter& letter : letters) {
                cairo_save(canvas.get());
                cairo_translate(canvas.get(), letter.origin.x, letter.origin.y);
                Trace(canvas.get(), letter, letter.glyph);
                cairo_restore(canvas.get());
            }
            cairo_set_source_rgba(canvas.get(), ink.outlineColor.r, ink.outlineColor.g, ink.outlineColor.b,
                                  ink.outlineColor.a);
            // The stroke is centred on the letter's edge and the fill hides its inner half, hence
            // the doubling. At font size 32 a layout pixel is 0.5, so an outline of 2 is stroked 8
            // layout pixels wide. All letters share one stroke, so a translucent outline doesn't
            // darken where they overlap.
            cairo_set_line_width(canvas.get(), 2 * ink.outline / pixel);
            cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(canvas.get());
            // Cairo must finish its drawing before the masks are laid on the same pixels.
            cairo_surface_flush(cairo_get_target(canvas.get()));
        }
        // The letters' filled outlines keep their fractional places, which Cairo's glyph bitmaps would not.
        const auto size = static_cast<float>(scale * pixel);
        // One cache for each thread serves all blocks painted there, with no need for a lock.
        static thread_local GlyphMasks masks;
        for (const Letter& letter : letters) {
            // The key of a mask has no room for Pango's offset, so the offset moves the origin
            // instead and the outline is traced without it. Otherwise a glyph could get a mask
            // made for another offset.
            PangoGlyphInfo unmoved = letter.glyph;
            unmoved.geometry.x_offset = unmoved.geometry.y_offset = 0;
            const Vec2 moved{float(letter.glyph.geometry.x_offset), float(letter.glyph.geometry.y_offset)};
            const Vec2 origin = letter.origin + moved / PANGO_SCALE;
            masks.Lay(bitmap, letter.font, letter.glyph.glyph, size,
                      Vec2{origin.x * size - corner.x * scale, origin.y * size + corner.y * scale},
                      letter.color.value_or(ink.color),
                      [&](cairo_t* tracer) { Trace(tracer, letter, unmoved); });
        }
    }

private:
    struct Placed {
        PangoLayoutLine* pango;
        /// The left end of the baseline.
        Vec2 origin;
        float top;
    };
    struct Letter {
        PangoFont* font;
        PangoGlyphInfo glyph;
        int cluster;
        /// Of its origin, in layout pixels, y down.
        Vec2 origin;
        std::optional<Color> color;
    };

    // At font size 32 a length of 16 becomes 32768, or 32 layout pixels. The lower bound matters
    // because Pango takes a negative width for no wrapping; the upper one keeps the result within
    // an int.
    int ToPango(float length) const { return static_cast<int>(std::clamp(length / unit_, 1.f, 1e9f)); }

    // Turns a character's index into a UTF-8 byte offset: in "né!" index 2 is byte 3. It clamps to
    // `characterCount`, so that must be set first.
    int ByteOf(int index) const {
        const char* text = content_.text.c_str();
        return static_cast<int>(g_utf8_offset_to_pointer(text, std::clamp(index, 0, characterCount)) - text);
    }

    // Needs spans sorted by their beginnings, the first at or before `byte`. Ends aren't looked
    // at, so a byte in a gap would belong to the span before it.
    const RichText::Span& SpanAt(int byte) const {
        return *(std::ranges::upper_bound(content_.spans, byte, {}, &RichText::Span::begin) - 1);
    }

    void ApplySpans() {
        const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
        for (const RichText::Span& span : content_.spans) {
            const auto add = [&](PangoAttribute* attribute) {
                attribute->start_index = span.begin;
                attribute->end_index = span.end;
                pango_attr_list_insert(list.get(), attribute);
            };
            if (span.blank) {
                // Reserves a square standing on the baseline, to which `Letters` adds no glyph. A
                // blank span must have a size.
                const PangoRectangle square{0, -ToPango(*span.size), ToPango(*span.size),
                                            ToPango(*span.size)};
                add(pango_attr_shape_new(&square, &square));
            } else if (span.size) {
                add(pango_attr_size_new_absolute(ToPango(*span.size)));
            }
            if (span.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
            // Pango isn't told of colours; `Letters` looks them up for each glyph.
            hasColoredSpans |= span.color.has_value();
        }
        pango_layout_set_attributes(layout_.get(), list.get());
    }

    void PlaceLines(const TextRequest& request) {
        const char* text = content_.text.c_str();
        const float heightPerSize = NeedsTallLines(content_.text) ? kTallLineHeight : kLineHeight;
        std::optional<Rect> covered;
        for (GSList* item = pango_layout_get_lines_readonly(layout_.get()); item; item = item->next) {
            auto* line = static_cast<PangoLayoutLine*>(item->data);
            PangoRectangle ink, logical;
            pango_layout_line_get_extents(line, &ink, &logical);
            const float fontSize = LargestSizeOn(*line, request.fontSize), width = logical.width * unit_;
            const float height = fontSize * heightPerSize * request.lineSpacing;

            // For now x counts from the point on which the lines are aligned.
            const Vec2 origin{-width * request.lineAlignment,
                              -size.y - (height + fontSize * kCapitalHeight) / 2};
            const Rect box{origin + Vec2{float(ink.x), -float(ink.y + ink.height)} * unit_,
                           origin + Vec2{float(ink.x + ink.width), -float(ink.y)} * unit_};
            // Starting from the first box, not an empty one, keeps the point (0, 0) from being
            // counted as ink.
            covered = Union(covered.value_or(box), box);
            placed_.push_back({line, origin, -size.y});
            lines.push_back(
                {static_cast<int>(g_utf8_pointer_to_offset(text, text + line->start_index)), height});
            size = {std::max(size.x, width), size.y + height};
        }
        const Vec2 shift{size.x * request.lineAlignment, 0};
        for (Placed& line : placed_) line.origin += shift;
        inkBounds = {covered->min + shift, covered->max + shift};
    }

    float LargestSizeOn(const PangoLayoutLine& line, float plainSize) const {
        float largest = 0;
        for (const RichText::Span& span : content_.spans) {
            // Both ranges exclude their ends, so a span that ends where the line starts doesn't
            // count. An empty text matches no span and falls back to the plain size.
            const bool onLine = span.begin < line.start_index + line.length && span.end > line.start_index;
            if (onLine) largest = std::max(largest, span.size.value_or(plainSize));
        }
        return largest > 0 ? largest : plainSize;
    }

    /// The glyphs for the bytes before `end`.
    std::vector<Letter> Letters(int end) const {
        std::vector<Letter> letters;
        for (const Placed& line : placed_) {
            double x = line.origin.x / unit_;
            const double y = -line.origin.y / unit_;
            for (GSList* item = line.pango->runs; item; item = item->next) {
                const auto& run = *static_cast<PangoGlyphItem*>(item->data);
                // The step adds the width of skipped glyphs too, so letters don't shift as more of
                // the text becomes visible.
                for (int i = 0; i < run.glyphs->num_glyphs; x += run.glyphs->glyphs[i++].geometry.width) {
                    // Clusters count bytes from the start of the run. A ligature has its first
                    // letter's byte, so it appears whole with that letter. Bytes fall along a
                    // right to left run, so one past the end must not stop the loop.
                    const int byte = run.item->offset + run.glyphs->log_clusters[i];
                    if (byte >= end || SpanAt(byte).blank) continue;
                    letters.push_back({run.item->analysis.font, run.glyphs->glyphs[i],
                                       run.glyphs->log_clusters[i], Vec2{float(x), float(y)} / PANGO_SCALE,
                                       SpanAt(byte).color});
                }
            }
        }
        return letters;
    }

    /// Adds the glyph's outline, its origin at the point (0, 0), to the context's path.
    static void Trace(cairo_t* context, const Letter& letter, PangoGlyphInfo glyph) {
        int cluster = letter.cluster;
        PangoGlyphString one{1, &glyph, &cluster};
        // Pango draws from the current point, and adds whatever offset the glyph still has.
        cairo_move_to(context, 0, 0);
        pango_cairo_glyph_string_path(context, letter.font, &one);
    }

    Owned<PangoLayout, g_object_unref> layout_;
    RichText content_;
    /// The block's units in one of Pango's.
    float unit_;
    std::vector<Placed> placed_;
};

}  // namespace

// Defined here, where `Fonts` is complete, as its owning pointer needs to destroy it.
PangoTextLayout::PangoTextLayout() = default;
PangoTextLayout::~PangoTextLayout() = default;

void PangoTextLayout::Prepare(const std::vector<std::filesystem::path>& contentRoots) {
    if (fonts_ || opening_.valid()) return;
    if (auto typeface = Content::FindIn(contentRoots, Fonts::kTypeface)) {
        // The thread gets its own copy of the path. Destroying the future waits for the thread to
        // end.
        opening_ = std::async(std::launch::async, [typeface = *std::move(typeface)] {
            return std::make_unique<Fonts>(typeface);
        });
    }
}

std::unique_ptr<TextBlock> PangoTextLayout::LayOut(const RichText& content, const TextRequest& request) {
    // Waits for the thread and passes on what it threw. Either way the future is spent, so after a
    // failure the next call opens the fonts itself.
    if (!fonts_ && opening_.valid()) fonts_ = opening_.get();
    if (!fonts_) fonts_ = std::make_unique<Fonts>(Content::Find(Fonts::kTypeface));
    const auto context = fonts_->NewContext(request.language, kLayoutSize);
    pango_context_set_base_dir(context.get(),
                               request.rightToLeft == true ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    return std::make_unique<PangoBlock>(context.get(), content, request);
}

}  // namespace tricklet
