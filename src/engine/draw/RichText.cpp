/*
 * Turns marked-up source into clean UTF-8 text and a list of styled spans. The parser walks from
 * the front: a "<" is first tried as a tag, and whatever is not taken as one goes on as a single
 * character. Tags change the running style and raise a flag, and the next character opens a span
 * in that style, so tags with nothing between them leave no empty span.
 */
#include "engine/draw/RichText.h"

#include <charconv>
#include <utility>

namespace tricklet {
namespace {

constexpr int kLargestSize = 2000;

/// The length of the character that `text` starts with; none when it is malformed or NUL.
std::optional<std::size_t> CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead > 0 && lead < 0x80) return 1;
    // Below 0xC2 lie stray continuation bytes and overlong two-byte forms, so the later overlong
    // test needs only lengths three and four.
    if (lead < 0xC2 || lead > 0xF4) return {};
    const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (text.size() < length) return {};
    char32_t code = lead & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return {};
        code = code << 6 | (next & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return {};
    return length;
}

// Reads the leading digits and ignores the rest: "40 /" from a quad tag gives 40. Without a
// number, or with one too large for an int, the 0 stays and is refused.
std::optional<float> ParseSize(std::string_view text) {
    int size = 0;
    std::from_chars(text.data(), text.data() + text.size(), size);
    if (size <= 0 || size > kLargestSize) return {};
    return size;
}

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, unsigned> kNames[] = {
        {"red", 0xF8312F},  {"orange", 0xFF6723}, {"yellow", 0xFCD53F}, {"green", 0x00A857},
        {"blue", 0x0074BA}, {"purple", 0x8D65C5}, {"black", 0x000000},  {"white", 0xFFFFFF}};
    for (const auto& [name, rgb] : kNames) {
        if (text == name) return Color::Hex(rgb);
    }
    return Color::Parse(text);
}

class Parser {
public:
    RichText Run(std::string_view source, bool takeTags) {
        while (!source.empty()) {
            const std::size_t close = takeTags && source[0] == '<' ? source.find('>') : source.npos;
            // A refused tag costs only its "<": in "<<i>" the first try is "<i", which fails, and
            // the next round still finds the italic tag.
            if (close != source.npos && TakeTag(source.substr(1, close - 1))) {
                source.remove_prefix(close + 1);
                continue;
            }
            const auto length = CharacterLength(source);
            Append(length ? source.substr(0, *length) : "\uFFFD");
            source.remove_prefix(length.value_or(1));
        }
        return std::move(result_);
    }

private:
    void Append(std::string_view character) {
        if (std::exchange(restyled_, false)) {
            RichText::Span& span = result_.spans.emplace_back();
            span.begin = static_cast<int>(result_.text.size());
            span.italic = italics_ > 0;
            if (!colors_.empty()) span.color = colors_.back();
            if (!sizes_.empty()) span.size = sizes_.back();
        }
        result_.text += character;
        result_.spans.back().end = static_cast<int>(result_.text.size());
    }

    // Raising the flag first gives the blank a span of its own, and TakeTag raises it again
    // afterwards, so later text does not join it. The given size replaces the stack's.
    void AppendBlank(float size) {
        restyled_ = true;
        Append("\uFFFC");
        result_.spans.back().size = size;
        result_.spans.back().blank = true;
    }

    bool TakeTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (tag == "i" || tag == "/i") {
            // Never below zero, so a stray "</i>" does not cancel a later "<i>".
            italics_ = std::max(0, italics_ + (tag == "i" ? 1 : -1));
        } else if (name == "color" && ParseColor(value)) {
            colors_.push_back(*ParseColor(value));
        } else if (tag == "/color") {
            if (!colors_.empty()) colors_.pop_back();
        } else if (name == "size" && ParseSize(value)) {
            sizes_.push_back(*ParseSize(value));
        } else if (tag == "/size") {
            if (!sizes_.empty()) sizes_.pop_back();
        } else if (name == "quad size" && ParseSize(value)) {
            AppendBlank(*ParseSize(value));
        } else if (tag != "b" && tag != "/b") {
            return false;
        }
        restyled_ = true;
        return true;
    }

    RichText result_;
    // Separate stacks let colour and size tags cross: "</color>" brings back the outer colour and
    // leaves the size alone.
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int italics_ = 0;
    bool restyled_ = true;
};

}  // namespace

RichText RichText::Parse(std::string_view source) { return Parser().Run(source, true); }

RichText RichText::Plain(std::string_view source) { return Parser().Run(source, false); }

}  // namespace tricklet
