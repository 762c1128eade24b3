#pragma once

#include <algorithm>
#include <string_view>

namespace tricklet {

/// Whether a byte of UTF-8 belongs to the character before it.
inline bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

/// In code points, as labels count.
inline int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ssize(text) - std::ranges::count_if(text, IsContinuation));
}

}  // namespace tricklet
