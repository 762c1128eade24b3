/*
 * Turns node names into list indices, logging the names that give none or the wrong one.
 */
#include "levels/kit/Indexed.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Node.h"

namespace tricklet {
namespace {

std::optional<std::size_t> ReadIndex(const std::string& name, std::size_t count) {
    std::size_t index = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, index);
    // A `stop` short of the end means trailing characters, so "1a" is refused instead of read as
    // 1.
    if (name.empty() || error != std::errc() || stop != end || index >= count) return {};
    return index;
}

}  // namespace

void CheckIndexNames(const Nodes& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // An empty result equals no index, so an unreadable name is logged too.
        if (ReadIndex(pieces[i]->Name(), pieces.size()) != i)
            Log::Error("\"{}\" is piece {} of its list, and must be named \"{}\"", pieces[i]->Name(), i, i);
    }
}

std::optional<std::size_t> IndexInName(Ref<Node> piece, std::size_t count) {
    const auto index = ReadIndex(piece->Name(), count);
    if (!index) Log::Error("\"{}\" names no piece of {}", piece->Name(), count);
    return index;
}

}  // namespace tricklet
