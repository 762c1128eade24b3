/*
 * Splits and reads text without copying it, so the pieces from `Split` last only as long as the
 * text behind them.
 */
#include "app/util/Parse.h"

#include <charconv>

namespace tricklet {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator: "a,,b" gives "a", "" and "b", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::optional<int> ParseInt(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
    int number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // Overflow fails through `error`, and trailing characters as in "12a" through `stop`.
    if (error != std::errc() || stop != end) return {};
    return number;
}

}  // namespace tricklet
