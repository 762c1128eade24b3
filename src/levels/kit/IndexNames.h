#pragma once

// Pieces that a level knows by the number in their name.

#include <cstddef>
#include <optional>

#include "engine/Log.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The whole number that a piece's name is, if it is one.
inline std::optional<int> NameNumber(Ref<Node> piece) { return ParseNumber(piece->Name()); }

/// For the first `Init` of a level whose pieces are named by their place in a list: a content error for each
/// piece whose name is not its place, so that `check` hears of it before a player's drop can miss.
inline void CheckIndexNames(const Nodes& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (NameNumber(pieces[i]) != static_cast<int>(i))
            Log::Error("{} is number {} of its list, and is to be named so", pieces[i]->Path(), i);
    }
}

/// The place in a list of `count` that a piece's name gives; none when the name is no number or no place.
inline std::optional<int> IndexFromName(Ref<Node> piece, std::size_t count) {
    const std::optional<int> number = NameNumber(piece);
    if (!number || *number < 0 || static_cast<std::size_t>(*number) >= count) return {};
    return number;
}

}  // namespace tricklet
