#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/RichText.h"

namespace tricklet {

/// Everything that decides where a text's letters go.
struct TextRequest {
    std::string text;
    /// Whether tags in the text make spans.
    bool rich = true;
    float fontSize = 48;
    float lineSpacing = 1;
    /// Lines break between words to stay within this.
    std::optional<float> wrapWidth;
    /// Where shorter lines stand beside the longest: 0 left, 0.5 centred, 1 right.
    float lineAlignment = 0.5f;
    /// None lets the first strong letter decide.
    std::optional<bool> rightToLeft;
    /// Such as "ja" or "zh-TW".
    std::string language;

    auto operator<=>(const TextRequest&) const = default;
};

/// How laid-out letters are painted.
struct TextInk {
    /// Of the letters outside coloured spans.
    Color color;
    float outline = 0;
    Color outlineColor;
    /// Paints only so many of the first characters.
    std::optional<int> visibleCharacters;
};

/// A text that has been shaped and broken into lines. Its space has the origin at the top left of the
/// block of lines and y up, in the units of the font size.
class TextBlock {
public:
    struct Line {
        /// The index of its first character.
        int start = 0;
        float height = 0;
    };

    virtual ~TextBlock() = default;
    /// The room that one character takes: its advance by its line's height.
    virtual Rect CharacterBox(int index) const = 0;
    /// Paints with the bitmap's top left corner at `corner`, at `scale` pixels a unit.
    virtual void Paint(Bitmap& bitmap, Vec2 corner, float scale, const TextInk& ink) const = 0;

    Vec2 size;
    /// What the letters really cover, which may reach beyond the block.
    Rect inkBounds;
    std::vector<Line> lines;
    int characterCount = 0;
    bool hasMissingGlyphs = false, hasColoredSpans = false;
};

/// The machine's fonts and shaper. It needs no renderer.
class TextLayout {
public:
    virtual ~TextLayout() = default;
    /// `content` is the request's text with its tags worked out.
    virtual std::unique_ptr<TextBlock> LayOut(const RichText& content, const TextRequest& request) = 0;
};

}  // namespace tricklet
