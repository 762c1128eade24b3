/*
 * Maps addresses to files by trying the content roots in order, so an earlier root hides the same
 * address in a later one. Finding and listing share one check that keeps addresses below the
 * roots.
 */
#include "engine/assets/Content.h"

#include <fstream>
#include <set>

#include "engine/Engine.h"

namespace tricklet {

namespace fs = std::filesystem;

namespace {

bool StaysInside(const fs::path& address) {
    // A ".." component is refused even in "a/../b", which would stay inside; the empty path
    // passes, so List("") can walk whole roots.
    return address.is_relative() && std::ranges::find(address, "..") == address.end();
}

}  // namespace

std::optional<fs::path> Content::FindIn(const std::vector<fs::path>& roots, std::string_view address) {
    if (!StaysInside(address)) return {};
    for (const fs::path& root : roots) {
        std::error_code unreadable;
        if (fs::is_regular_file(root / address, unreadable)) return root / address;
    }
    return {};
}

std::optional<fs::path> Content::Find(std::string_view address) {
    return FindIn(Engine::I().Setup().contentRoots, address);
}

std::string Content::Read(std::string_view address) {
    const auto path = Find(address);
    if (!path) throw Error("there is no file \"{}\"", address);
    std::string bytes(fs::file_size(*path), '\0');
    if (!std::ifstream(*path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw Error("\"{}\" can't be read", address);
    }
    return bytes;
}

std::optional<std::string> Content::ReadText(std::string_view address) {
    // The address as given comes first: "a" is tried as "a", then "a.txt", "a.json" and "a.bytes".
    for (const char* extension : {"", ".txt", ".json", ".bytes"}) {
        const std::string full = std::string(address) + extension;
        if (Exists(full)) return Read(full);
    }
    return {};
}

std::vector<std::string> Content::List(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    // The set sorts the addresses and lists one that several roots have only once.
    std::set<std::string> addresses;
    for (const fs::path& root : Engine::I().Setup().contentRoots) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file()) addresses.insert(entry.path().lexically_relative(root).string());
        }
    }
    return {addresses.begin(), addresses.end()};
}

}  // namespace tricklet
