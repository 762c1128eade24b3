#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tricklet {

/// The game's files. An address is a path below a content root, such as "UI/icon.svg"; one that
/// would lead out of the roots names nothing.
namespace Content {

/// Where this program's content is, whatever the working folder: beside an installed game, else in
/// the checkout and build folder that it was built from.
std::vector<std::filesystem::path> DefaultRoots();

/// The file at that address in the first of these roots that has it.
std::optional<std::filesystem::path> FindIn(const std::vector<std::filesystem::path>& roots,
                                            std::string_view address);
/// The same in the engine's content roots.
std::optional<std::filesystem::path> Find(std::string_view address);
inline bool Exists(std::string_view address) { return Find(address).has_value(); }
/// The file's bytes. Throws an `Error` that names the address when it can't be read.
std::string Read(std::string_view address);
/// A text resource, whose address may leave out ".txt", ".json" or ".bytes". None when missing.
std::optional<std::string> ReadText(std::string_view address);
/// The addresses of all files below a folder, sorted; "" lists everything.
std::vector<std::string> List(std::string_view folder);

}  // namespace Content

}  // namespace tricklet
