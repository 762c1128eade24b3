#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tricklet::Drive {

/// One line of a script, with the lines that it governs when it is `repeat`, `while` or `if`.
struct Step {
    int line = 0;
    /// Without its comment and the blanks round it.
    std::string text;
    std::vector<Step> body, otherwise;
};

/// docs/driver.md gives the language.
struct Script {
    /// What failures call it.
    std::string name;
    std::vector<Step> steps;

    /// Throws an `Error` with the line when a block does not close.
    static Script Parse(std::string_view text, std::string name);
    static Script Load(const std::filesystem::path& file);
};

}  // namespace tricklet::Drive
