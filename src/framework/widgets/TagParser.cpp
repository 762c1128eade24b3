/*
 * Turns tagged text into visible rich text plus lists of emoji and links with their character
 * positions. `SetInputText` eats the input from the front: the text before a tag goes to
 * `visible_`, then the tag's body goes to `AddEmoji` or `AddLink`. Both measure `visible_` before
 * they append to it, because its length so far is the new entry's index.
 */
#include "framework/widgets/TagParser.h"

#include <algorithm>
#include <charconv>
#include <regex>

#include "engine/Log.h"
#include "engine/draw/RichText.h"

namespace tricklet::Kestrel {
namespace {

int VisibleLength(std::string_view richText) {
    const std::string plain = RichText::Parse(richText).text;
    // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so "é" counts
    // once.
    return static_cast<int>(std::ranges::count_if(plain, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string_view TakeWord(std::string_view& body) {
    const std::string_view word = body.substr(0, body.find(' '));
    // Drops the space as well; the cap covers the last word, which has none behind it.
    body.remove_prefix(std::min(word.size() + 1, body.size()));
    return word;
}

int TakeNumber(std::string_view& body) {
    const std::string_view word = TakeWord(body);
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // `from_chars` stops at the first character that does not fit, so the end is checked too:
    // "40px" is refused, as is an empty word.
    if (error != std::errc() || end != word.data() + word.size()) throw Error("\"{}\" is no number", word);
    return number;
}

}  // namespace

void NewVersionTagParser::SetInputText(std::string_view text) {
    static const std::regex kTag("<#([A-Z]) ([^>]+)>");
    *this = {};
    try {
        std::cmatch tag;
        while (std::regex_search(text.data(), text.data() + text.size(), tag, kTag)) {
            visible_ += text.substr(0, tag.position());
            // This moves the view and not the characters, so the pointers held by `tag` stay
            // valid.
            text.remove_prefix(tag.position());
            if (tag[1] == "E") {
                AddEmoji(tag.str(2));
            } else if (tag[1] == "H") {
                AddLink(tag.str(2));
            } else {
                Log::Error("无法解析的type:{}", tag.str(1));
                visible_ += tag.str();
            }
            // Runs after the tag was handled, so a throw leaves the tag at the front of `text`.
            // For "Hi <#E x y> you", "Hi " is already visible and the append at the end adds "<#E
            // x y> you".
            text.remove_prefix(tag.length());
        }
    } catch (const Error& error) {
        Log::Error("malformed tag at \"{}\": {}", text, error.what());
        emojiInfos_.clear();
        hrefInfos_.clear();
    }
    visible_ += text;
}

void NewVersionTagParser::AddEmoji(std::string_view body) {
    const int size = TakeNumber(body);
    const std::string name(TakeWord(body));
    if (name.empty()) throw Error("the emoji has no name");
    emojiInfos_.push_back({VisibleLength(visible_), name, Vec2{1, 1} * static_cast<float>(size)});
    visible_ += fmt::format("<quad size={} />", size);
}

void NewVersionTagParser::AddLink(std::string_view body) {
    const std::string_view text = TakeWord(body);
    HrefInfo link{.Index = VisibleLength(visible_), .StrCount = VisibleLength(text)};
    // Without a second word the link keeps the default `EventId`.
    if (!body.empty()) link.EventId = TakeNumber(body);
    hrefInfos_.push_back(link);
    visible_ += text;
}

}  // namespace tricklet::Kestrel
