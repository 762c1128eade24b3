#pragma once

#include <string>
#include <vector>

#include "engine/draw/Graphic.h"

namespace tricklet {

/// Templates write "top-left", "top", "top-right", "left", "centre", "right", "bottom-left" and so on.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// A label in any script. It takes UTF-8 in reading order and does all shaping and reordering itself.
/// Indices count characters (code points) of the text without its tags.
///
/// Fields: "text"; "size" (48); "color" (ink); "align" ("centre"); "wrap" (true); "minSize" (shrinks
/// as far as this to fit its rectangle); "lineSpacing" (1); "rich" (true: <b>, <i>, <color=#RRGGBB>
/// and <size=N> make spans).
class Text : public Graphic {
public:
    struct Line {
        int start = 0;
        float height = 0;
    };

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    Align Alignment() const { return align_; }
    void SetAlignment(Align align);
    void SetWrap(bool wrap);
    /// Forces the paragraph direction; otherwise the first strong letter decides.
    void SetRightToLeft(bool rightToLeft);

    /// The width on one line, and the height when wrapped at the node's present width.
    Vec2 PreferredSize() const;
    /// As laid out in the node's present rectangle.
    std::vector<Line> Lines() const;
    /// The box around `count` characters of one line, in the node's own space.
    Rect CharacterBounds(int index, int count = 1) const;
    /// Whether the text, after any shrinking, leaves its rectangle.
    bool Overflows() const;
    bool HasMissingGlyphs() const;

private:
    std::string text_;
    float fontSize_ = 48;
    Align align_ = Align::Centre;
};

}  // namespace tricklet
