/*
 * Parses JSON by recursive descent into values that carry their file and line. ParseValue picks
 * the kind of value by its first token and calls itself through ParseList for objects and arrays,
 * while the unread text shrinks from the front and the line count follows the newlines skipped. A
 * mistake ends the parse by throwing through Document::Fail, which names the line reached.
 */
#include "engine/assets/Document.h"

#include <cctype>
#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace tricklet {

namespace {

/// The JSON library keeps neither line numbers nor trailing commas, so the structure is read here.
class Parser {
public:
    Parser(std::string_view text, std::string_view address)
        : rest_(text), file_(std::make_shared<const std::string>(address)) {}

    Document ParseAll() {
        Document document = ParseValue(0);
        SkipSpace();
        if (!rest_.empty()) Fail("text after the end");
        return document;
    }

private:
    static constexpr int kMaxDepth = 100;

    [[noreturn]] void Fail(std::string_view why) const { Document{{}, file_, line_}.Fail(why); }

    void SkipSpace() {
        while (!rest_.empty()) {
            if (rest_.starts_with("//")) {
                // The newline itself is left for the next round, which counts it; a comment that
                // ends the text has none, and then everything left goes.
                rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
            } else if (std::isspace(static_cast<unsigned char>(rest_.front()))) {
                line_ += rest_.front() == '\n';
                rest_.remove_prefix(1);
            } else {
                return;
            }
        }
    }

    bool Take(std::string_view token) {
        SkipSpace();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    /// Calls `item` for each entry of a list that `close` ends.
    template <class Item>
    void ParseList(std::string_view close, Item item) {
        // Looking for the end before each item admits both an empty list and a trailing comma: in
        // "[1,]" the comma is taken, and this test then ends the list.
        while (!Take(close)) {
            item();
            if (Take(close)) return;
            if (!Take(",")) Fail(fmt::format("expected \",\" or \"{}\"", close));
        }
    }

    Document ParseValue(int depth) {
        // Each level is another round of calls, so the limit keeps deeply nested text from
        // exhausting the stack.
        if (depth > kMaxDepth) Fail("nested too deeply");
        SkipSpace();
        // Space is skipped first, so the line is that of the value's first character.
        Document document{{}, file_, line_};
        if (Take("{")) {
            auto& members = document.value.emplace<Document::Members>();
            ParseList("}", [&] {
                std::string key = ParseString();
                // The members already live in `document`, so Find sees the earlier keys.
                if (document.Find(key)) Fail(fmt::format("\"{}\" is given twice", key));
                if (!Take(":")) Fail("expected \":\"");
                members.emplace_back(std::move(key), ParseValue(depth + 1));
            });
        } else if (Take("[")) {
            auto& items = document.value.emplace<Document::Array>();
            ParseList("]", [&] { items.push_back(ParseValue(depth + 1)); });
        } else if (rest_.starts_with('"')) {
            document.value = ParseString();
        } else if (Take("true")) {
            document.value = true;
        } else if (Take("false")) {
            document.value = false;
        } else if (!Take("null")) {
            document.value = ParseNumber();
        }
        return document;
    }

    std::string ParseString() {
        SkipSpace();
        if (!rest_.starts_with('"')) Fail("expected a text in quotes");
        std::size_t end = 1;
        // A backslash takes the next character with it, so an escaped quote doesn't end the text.
        // That step can pass the end of the input, hence the >= in the check below.
        while (end < rest_.size() && rest_[end] != '"' && rest_[end] != '\n')
            end += rest_[end] == '\\' ? 2 : 1;
        if (end >= rest_.size() || rest_[end] != '"') Fail("a text is not closed");
        const std::string_view quoted = rest_.substr(0, end + 1);
        rest_.remove_prefix(quoted.size());
        if (quoted.find('\\') == quoted.npos) return std::string(quoted.substr(1, end - 1));
        // With exceptions turned off, a bad escape gives a discarded value, which is no string.
        const auto unescaped = nlohmann::json::parse(quoted, nullptr, false);
        if (!unescaped.is_string()) Fail("a text has a wrong escape");
        return unescaped;
    }

    double ParseNumber() {
        double number = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        // from_chars also accepts "inf" and "nan", which JSON doesn't have.
        if (error != std::errc() || !std::isfinite(number)) Fail("expected a value");
        rest_.remove_prefix(end - rest_.data());
        return number;
    }

    std::string_view rest_;
    std::shared_ptr<const std::string> file_;
    int line_ = 1;
};

}  // namespace

Document Document::Parse(std::string_view text, std::string_view address) {
    return Parser(text, address).ParseAll();
}

const Document* Document::Find(std::string_view key) const {
    if (const auto* members = std::get_if<Members>(&value)) {
        for (const auto& [name, member] : *members) {
            if (name == key) return &member;
        }
    }
    return nullptr;
}

Document* Document::Find(std::string_view key) {
    return const_cast<Document*>(std::as_const(*this).Find(key));
}

void Document::Fail(std::string_view why) const { throw Error("{}:{}: {}", *file, line, why); }

}  // namespace tricklet
