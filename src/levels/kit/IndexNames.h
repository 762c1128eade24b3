#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "levels/kit/Nodes.h"

namespace tricklet {

// Some templates name a piece by its place in a list of the level's, "0", "1" and so on, and the level reads
// the name to find what belongs to the piece. A wrong name is a fault of the template: it is logged, which
// `check` reports, and the piece is then treated as no piece of the list.

/// The index that the node's name gives, in decimal digits, when it is below `count`.
std::optional<std::size_t> IndexInName(const Node& node, std::size_t count);

/// Logs an error for each node whose name is not its own index in the list. For a level's `Start`.
void RequireIndexNames(const Nodes& list, std::string_view listName);

}  // namespace tricklet
