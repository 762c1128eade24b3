#pragma once

#include <optional>
#include <string_view>

#include "levels/kit/Nodes.h"

namespace tricklet {

// For pieces that are named after their place in a list of the level's: "0", "1" and so on. A name that is
// no such place is a fault of the level's template, written to the log as an error, and the piece is left
// alone.

/// Checks that every piece of `list` (the field's name, for the message) is named after its own place.
void CheckNamedPlaces(const Nodes& pieces, std::string_view list);

/// The place in a list of `count` that `piece` is named after, or none.
std::optional<std::size_t> NamedPlace(Ref<Node> piece, std::size_t count);

}  // namespace tricklet
