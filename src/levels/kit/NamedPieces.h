#pragma once

#include <charconv>
#include <string_view>

#include "engine/Log.h"
#include "engine/Node.h"

namespace tricklet {

/// For a piece that is named by its place in a list of `count`, such as "0": that place. Any other name is a
/// fault of the template, which this throws for the step to log.
inline int IndexInName(const Node& piece, int count) {
    const std::string_view name = piece.Name();
    int index = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error != std::errc() || end != name.data() + name.size() || index < 0 || index >= count) {
        throw Error("{} is named for its place in a list of {}, so its name must be a number from 0 to {}",
                    piece.Path(), count, count - 1);
    }
    return index;
}

}  // namespace tricklet
