/*
 * Lays a label's text out in its node's rectangle, answers questions about that layout and hands
 * it to the painter. Setters drop the kept layout and invalidate the node's; Fit makes the next
 * one when it is first asked for, and measuring single characters, lines, overflow and drawing go
 * through it. Preferred sizes bypass Fit and set the text anew, since they must not depend on the
 * rectangle's height or on shrinking.
 */
#include "engine/draw/Text.h"

#include "engine/draw/Painter.h"

namespace tricklet {
namespace {

/// As fractions of a rectangle, from its top left.
Vec2 Fractions(Align align) {
    // Relies on Align listing its values row by row, three to a row. Right is 5, so column 2 and
    // row 1 give {1, 0.5}.
    const int place = static_cast<int>(align);
    const int column = place % 3, row = place / 3;
    return Vec2{float(column), float(row)} / 2;
}

}  // namespace

TRICKLET_COMPONENT(Text);

/// The text as it stands in a rectangle of this size, in this language.
struct Text::Fitted {
    TypesetText text;
    Vec2 box;
    std::string language;
};

void Read(const FieldValue& value, Align& out) {
    using enum Align;
    out = value.Choice<Align>({{"top-left", TopLeft},
                               {"top", Top},
                               {"top-right", TopRight},
                               {"left", Left},
                               {"centre", Centre},
                               {"right", Right},
                               {"bottom-left", BottomLeft},
                               {"bottom", Bottom},
                               {"bottom-right", BottomRight}});
}

void Text::Bind(Fields& f) {
    f("text", text_)("size", fontSize_)("color", color_)("align", align_)("wrap", wrap_)("minSize", minSize_);
    f("lineSpacing", lineSpacing_)("rich", rich_)("outline", outline_)("outlineColor", outlineColor_);
}

// No label is told of the change: each one's Fit compares the language it was laid out in and
// starts again by itself.
void Text::SetLanguage(std::string language) {
    if (language == Typesetter::I().Language()) return;
    Typesetter::I().SetLanguage(std::move(language));
    Scene::I().Changed();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    fitted_.reset();
    GetNode().InvalidateLayout();
}

void Text::SetFontSize(float size) { Restyle(fontSize_, size); }

void Text::SetAlignment(Align align) { Restyle(align_, align); }

void Text::SetWrap(bool wrap) { Restyle(wrap_, wrap); }

void Text::SetRightToLeft(std::optional<bool> rightToLeft) { Restyle(rightToLeft_, rightToLeft); }

// Change and not Restyle: the outline goes to the painter as ink and has no part in the
// TextRequest, so the kept layout stays valid.
void Text::SetOutline(float width, Color color) {
    Change(outline_, width);
    Change(outlineColor_, color);
}

std::string Text::PlainText() const { return rich_ ? RichText::Parse(text_).text : text_; }

TextRequest Text::Request(std::optional<float> width) const {
    return {.text = text_,
            .rich = rich_,
            .fontSize = fontSize_,
            .lineSpacing = lineSpacing_,
            .wrapWidth = wrap_ ? width : std::nullopt,
            .lineAlignment = Fractions(ShownAlignment()).x,
            .rightToLeft = rightToLeft_};
}

// Box and language are compared here because they change without a setter of this label being
// called. Without a minimum size the font size is its own minimum, so nothing shrinks.
const Text::Fitted& Text::Fit() const {
    Typesetter& typesetter = Typesetter::I();
    const Vec2 box = Size();
    if (!fitted_ || fitted_->box != box || fitted_->language != typesetter.Language()) {
        const TypesetText text = typesetter.Fit(Request(box.x), box, minSize_.value_or(fontSize_));
        fitted_ = std::make_shared<Fitted>(Fitted{text, box, typesetter.Language()});
    }
    return *fitted_;
}

// The block's top left in the node's space, where y points up. A 120 by 40 block centred in 200 by
// 100 is inset by {40, 30}; a block larger than the rectangle gets a negative inset and sticks out
// evenly when centred.
Vec2 Text::BlockCorner() const {
    const Rect rect = GetNode().LocalRect();
    const Vec2 inset = (rect.Size() - Fit().text.block->size) * Fractions(ShownAlignment());
    return {rect.min.x + inset.x, rect.max.y - inset.y};
}

float Text::PreferredWidth() const { return std::ceil(Typesetter::I().Set(Request({})).block->size.x); }

float Text::PreferredHeight(float width) const { return Typesetter::I().Set(Request(width)).block->size.y; }

// The height belongs to the node's present width, not to the preferred width beside it.
Vec2 Text::PreferredSize() const { return {PreferredWidth(), PreferredHeight(Size().x)}; }

int Text::CharacterCount() const { return Fit().text.block->characterCount; }

std::vector<Text::Line> Text::Lines() const {
    std::vector<Line> lines;
    for (const TextBlock::Line& line : Fit().text.block->lines) lines.push_back({line.start, line.height});
    return lines;
}

Rect Text::CharacterBounds(int index, int count) const {
    const TextBlock& block = *Fit().text.block;
    index = std::clamp(index, 0, block.characterCount);
    // With 10 characters, index 8 and count 5 leave 2. A count of zero still gives the box of the
    // character at the index.
    count = std::min(count, block.characterCount - index);
    Rect bounds = block.CharacterBox(index);
    for (int i = index + 1; i < index + count; ++i) {
        const Rect box = block.CharacterBox(i);
        // Another top edge means another line, so the box ends with the first character's line.
        if (box.max.y != bounds.max.y) break;
        bounds.min.x = std::min(bounds.min.x, box.min.x);
        bounds.max.x = std::max(bounds.max.x, box.max.x);
    }
    return {bounds.min + BlockCorner(), bounds.max + BlockCorner()};
}

bool Text::Overflows() const { return !text_.empty() && !Typesetter::Fits(*Fit().text.block, Size()); }

bool Text::HasMissingGlyphs() const { return Fit().text.block->hasMissingGlyphs; }

void Text::Draw(Painter& painter) const {
    if (text_.empty()) return;
    painter.DrawText(Fit().text, BlockCorner(), {color_, outline_, outlineColor_, visibleCharacters_});
}

}  // namespace tricklet
