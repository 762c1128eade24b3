#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace tricklet::Drive {

/// Reads a step from left to right. It points into the text. What is missing or wrong throws an `Error`.
class Words {
public:
    explicit Words(std::string_view text);

    bool IsEmpty() const { return rest_.empty(); }
    /// The next word as written; a quoted text is one word, quotes and all.
    std::string_view Next(std::string_view what);
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    /// All that is left, as written.
    std::string_view Rest(std::string_view what);
    /// Throws unless everything has been read.
    void End() const;

    /// The value that goes with the next word.
    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
        std::string names;
        for (const auto& [name, choice] : choices) {
            if (Take(name)) return choice;
            names.append(" ").append(name);
        }
        throw Error("expected one of:{}", names);
    }

private:
    std::string_view Peek() const;

    std::string_view rest_;
};

std::string_view Trim(std::string_view text);
bool IsQuoted(std::string_view text);
/// Takes off the outer quotes, if there are any, and then reads \", \\ and \n.
std::string Unquote(std::string_view text);
/// None unless the whole text is a number.
std::optional<double> ToNumber(std::string_view text);

}  // namespace tricklet::Drive
