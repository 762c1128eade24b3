#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tricklet {

/// A JSON value that remembers where it was written, so that a mistake in a template that is built
/// from several files can still be traced to its line.
struct Document {
    struct Member;
    using Array = std::vector<Document>;
    /// In the order written.
    using Members = std::vector<Member>;

    std::variant<std::monostate, bool, double, std::string, Array, Members> value;
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Comments and trailing commas are allowed. Throws an `Error` with the file and line.
    static Document Parse(std::string_view text, std::string_view address);

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    /// Null when this is no object or has no such member.
    const Document* Find(std::string_view key) const;
    Document* Find(std::string_view key);
    [[noreturn]] void Fail(std::string_view why) const;
};

/// A name and its value, named as a pair's are. A pair of a class that is not complete yet is more than
/// clang will make, so this stands in for `std::pair<std::string, Document>`.
struct Document::Member {
    Member(std::string name, Document value) : first(std::move(name)), second(std::move(value)) {}

    std::string first;
    Document second;
};

}  // namespace tricklet
