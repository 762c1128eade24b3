#pragma once

#include <optional>

#include "levels/kit/Nodes.h"

namespace tricklet {

// Pieces that a level finds by the index written in their names: "0", "1" and so on, in the order of the list
// that holds them. A name that is no index of that list is a content error: it is logged, which fails
// `check`, and the level goes on without it.

/// For `Start`: logs every piece whose name is not its own index in `pieces`.
void CheckIndexNames(const Nodes& pieces);

/// The index that the piece's name gives among `count` pieces; none, and logged, when it gives none.
std::optional<std::size_t> IndexInName(Ref<Node> piece, std::size_t count);

}  // namespace tricklet
