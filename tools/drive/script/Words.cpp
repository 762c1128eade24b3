/*
 * Cuts a line of script into words and turns single words into plain text or numbers. Words keeps
 * a view of what is left, trimmed at both ends, and Next, Take and Rest shorten it from the front.
 * The original text must outlive the object and the words it hands out, as nothing is copied until
 * Unquote.
 */
#include "drive/script/Words.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace tricklet::Drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

}  // namespace

Words::Words(std::string_view text) : rest_(Trim(text)) {}

std::string_view Words::Peek() const {
    bool quoted = false;
    std::size_t length = 0;
    for (; length < rest_.size() && (quoted || kBlanks.find(rest_[length]) == kBlanks.npos); ++length) {
        if (rest_[length] == '"') quoted = !quoted;
        // The character after a backslash is passed over, so \" doesn't close a quoted text. A
        // backslash at the very end pushes length one past the size, which substr cuts back.
        if (rest_[length] == '\\') ++length;
    }
    return rest_.substr(0, length);
}

std::string_view Words::Next(std::string_view what) {
    if (IsEmpty()) throw Error("{} is missing", what);
    const std::string_view word = Peek();
    rest_ = Trim(rest_.substr(word.size()));
    return word;
}

bool Words::Take(std::string_view word) {
    if (Peek() != word) return false;
    Next(word);
    return true;
}

std::string_view Words::Rest(std::string_view what) {
    if (IsEmpty()) throw Error("{} is missing", what);
    return std::exchange(rest_, {});
}

void Words::End() const {
    if (!IsEmpty()) throw Error("\"{}\" is too much", rest_);
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

bool IsQuoted(std::string_view text) { return text.size() >= 2 && text.front() == '"' && text.back() == '"'; }

std::string Unquote(std::string_view text) {
    if (!IsQuoted(text)) return std::string(text);
    text = text.substr(1, text.size() - 2);
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character, or at the end, stays as it is: \t remains two
        // characters.
        const bool escape = text[i] == '\\' && text.find_first_of("\"\\n", i + 1) == i + 1;
        if (escape) ++i;
        plain += escape && text[i] == 'n' ? '\n' : text[i];
    }
    return plain;
}

std::optional<double> ToNumber(std::string_view text) {
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars also reads "inf" and "nan", so those are turned away here.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return {};
    return number;
}

}  // namespace tricklet::Drive
