#pragma once

// Some templates name each piece after its place in a list ("0", "1", ...), and a level reads that name
// back to find the piece's home or target.

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/Log.h"
#include "levels/kit/Nodes.h"

namespace tricklet {

/// The number that the node's name is, written in decimal digits alone; none for any other name, and
/// none for a number that is not below `count`.
inline std::optional<std::size_t> IndexInName(const Node& node, std::size_t count) {
    const std::string_view name = node.Name();
    std::size_t index = 0;
    if (name.empty() || name.find_first_not_of("0123456789") != std::string_view::npos) return {};
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error != std::errc() || end != name.data() + name.size() || index >= count) return {};
    return index;
}
template <class T>
std::optional<std::size_t> IndexInName(const Ref<T>& node, std::size_t count) {
    return node ? IndexInName(node->GetNode(), count) : std::nullopt;
}
inline std::optional<std::size_t> IndexInName(const Ref<Node>& node, std::size_t count) {
    return node ? IndexInName(*node, count) : std::nullopt;
}

/// For `Start`: reports as a content error every node of `list` that is not named by its own place in it,
/// so that `check` finds the template's mistake before a player does.
inline void CheckIndexNames(const Nodes& list, std::string_view field) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (IndexInName(list[i], list.size()) != i) {
            Log::Error("{} of `{}` is named \"{}\", which should be {}", list[i]->Path(), field,
                       list[i]->Name(), i);
        }
    }
}

}  // namespace tricklet
