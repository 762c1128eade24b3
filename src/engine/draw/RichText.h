#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace tricklet {

/// A text with its tags taken out.
struct RichText {
    /// A stretch of bytes in one style.
    struct Span {
        int begin = 0, end = 0;
        bool italic = false;
        std::optional<Color> color;
        std::optional<float> size;
        /// One character that is an empty square of `size`, for a picture to stand in.
        bool blank = false;
    };

    /// Knows <b>, <i>, <color=#RRGGBB>, <size=N> and <quad size=N />; any other "<" is just a letter.
    /// The game's type is as bold as it gets, so <b> changes nothing.
    static RichText Parse(std::string_view source);
    /// Takes no tags.
    static RichText Plain(std::string_view source);

    /// Valid UTF-8: bad bytes have become U+FFFD.
    std::string text;
    /// In order; they cover the text.
    std::vector<Span> spans;
};

}  // namespace tricklet
