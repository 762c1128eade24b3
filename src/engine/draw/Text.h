#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Graphic.h"

namespace tricklet {

struct TextRequest;

/// Templates write "top-left", "top", "top-right", "left", "centre", "right", "bottom-left" and so on.
/// Left is left in every script.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

void Read(const FieldValue& value, Align& out);

/// A label in any script. It takes UTF-8 in reading order and does all shaping and reordering itself.
/// Indices count characters (code points) of the text without its tags.
///
/// Fields: "text"; "size" (48); "color" (ink); "align" ("centre"); "wrap" (true: between words); "minSize"
/// (shrinks as far as this to fit its rectangle); "lineSpacing" (1); "rich" (true: <b>, <i>,
/// <color=#RRGGBB> and <size=N> make spans, and <quad size=N /> is an empty square); "outline" (its width,
/// 0) and "outlineColor" (white).
class Text : public Graphic {
public:
    struct Line {
        int start = 0;
        float height = 0;
    };

    static constexpr Color kInk = Color::Hex(0x321B41);

    Text() { color_ = kInk; }

    /// The language of all labels, such as "ja" or "zh-TW". It picks the forms of Chinese characters.
    static void SetLanguage(std::string language);

    const std::string& GetText() const { return text_; }
    virtual void SetText(std::string text);
    /// The text without its tags.
    std::string PlainText() const;
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    /// None never shrinks.
    std::optional<float> MinFontSize() const { return minSize_; }
    void SetMinFontSize(std::optional<float> size) { Restyle(minSize_, size); }
    Align Alignment() const { return align_; }
    void SetAlignment(Align align);
    /// Where the text really stands; a label that follows the language may mirror its alignment.
    virtual Align ShownAlignment() const { return align_; }
    bool Wraps() const { return wrap_; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float factor) { Restyle(lineSpacing_, factor); }
    bool IsRich() const { return rich_; }
    void SetRich(bool rich) { Restyle(rich_, rich); }
    /// Forces the paragraph direction; otherwise the first strong letter decides.
    void SetRightToLeft(std::optional<bool> rightToLeft);
    void SetOutline(float width, Color color);
    /// Draws only the first characters, each where it stands in the whole text. None draws all.
    std::optional<int> VisibleCharacters() const { return visibleCharacters_; }
    void SetVisibleCharacters(std::optional<int> count) { Change(visibleCharacters_, count); }

    int CharacterCount() const;
    /// The width on one line, and the height when wrapped at the node's present width.
    Vec2 PreferredSize() const;
    /// As laid out in the node's present rectangle.
    std::vector<Line> Lines() const;
    /// The box around `count` characters of one line, in the node's own space.
    Rect CharacterBounds(int index, int count = 1) const;
    /// Whether the text, after any shrinking, leaves its rectangle.
    bool Overflows() const;
    bool HasMissingGlyphs() const;

    void Bind(Fields& f) override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(Painter& painter) const override;

protected:
    /// Assigns, and has the text laid out again when that is a change.
    template <class T>
    void Restyle(T& member, const T& value) {
        if (!Change(member, value)) return;
        fitted_.reset();
        GetNode().InvalidateLayout();
    }

private:
    struct Fitted;

    TextRequest Request(std::optional<float> width) const;
    const Fitted& Fit() const;
    Vec2 BlockCorner() const;

    std::string text_;
    float fontSize_ = 48, lineSpacing_ = 1, outline_ = 0;
    std::optional<float> minSize_;
    Align align_ = Align::Centre;
    bool wrap_ = true, rich_ = true;
    std::optional<bool> rightToLeft_;
    std::optional<int> visibleCharacters_;
    Color outlineColor_;
    mutable std::shared_ptr<const Fitted> fitted_;
};

}  // namespace tricklet
