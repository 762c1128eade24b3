/*
 * Turns the text of a script into a tree of steps. Each line loses its comment and outer blanks,
 * and blank lines are dropped. A line that opens a block is followed by a recursive read that
 * fills its body, and the word that ended that read tells whether the block closed properly.
 */
#include "drive/script/Script.h"

#include <fstream>
#include <sstream>

#include "app/util/Parse.h"
#include "drive/script/Words.h"
#include "engine/Log.h"

namespace tricklet::Drive {
namespace {

std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The character after a backslash is skipped, so `\"` does not end a quoted text.
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] != '"')) {
            return line.substr(0, i);
        }
    }
    return line;
}

class Parser {
public:
    // Keeps views of the text and the name, so both must outlive the parser; the steps get copies.
    Parser(std::string_view text, std::string_view name) : lines_(Split(text, '\n')), name_(name) {}

    std::vector<Step> All() {
        std::vector<Step> steps;
        const std::string_view closer = ReadBlock(steps);
        if (!closer.empty()) throw Error("{}:{}: \"{}\" closes nothing", name_, read_, closer);
        return steps;
    }

private:
    /// Answers the word that ended the block; empty at the end of the text.
    std::string_view ReadBlock(std::vector<Step>& steps) {
        while (read_ < std::ssize(lines_)) {
            const std::string_view text = Trim(WithoutComment(lines_[read_++]));
            if (text == "end" || text == "else") return text;
            if (text.empty()) continue;
            // Line numbers start at 1, as read_ has already moved on. The reference stays valid
            // because the nested reads add to the step's own lists, not to this one.
            Step& step = steps.emplace_back(Step{read_, std::string(text)});
            const std::string_view verb = text.substr(0, text.find_first_of(" \t"));
            if (verb != "repeat" && verb != "while" && verb != "if") continue;

            std::string_view closer = ReadBlock(step.body);
            if (closer == "else" && verb == "if") closer = ReadBlock(step.otherwise);
            // Also catches a second `else`, an `else` in a loop, and the end of the text.
            if (closer != "end") throw Error("{}:{}: this \"{}\" has no \"end\"", name_, step.line, verb);
        }
        return {};
    }

    std::vector<std::string_view> lines_;
    std::string_view name_;
    int read_ = 0;
};

}  // namespace

Script Script::Parse(std::string_view text, std::string name) {
    // The name may be moved only after parsing, as the parser's messages use it.
    auto steps = Parser(text, name).All();
    return {std::move(name), std::move(steps)};
}

Script Script::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // On Linux a directory can be opened as a stream, so the stream's state alone does not tell.
    if (!stream || is_directory(file)) throw Error("{} can't be read", file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

}  // namespace tricklet::Drive
