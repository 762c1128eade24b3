/*
 * Reads a piece's place from its name, with one parser behind both the check of a whole list and
 * the lookup of one piece.
 */
#include "levels/kit/NamedPlaces.h"

#include <charconv>

#include "engine/Log.h"

namespace tricklet {
namespace {

// Sets no limit by list length: the callers compare the place with their own list.
std::optional<std::size_t> PlaceIn(std::string_view name) {
    std::size_t place = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), place);
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) return {};
    return place;
}

}  // namespace

void CheckNamedPlaces(const Nodes& pieces, std::string_view list) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Empty entries are passed over, yet still count towards the places of those after them.
        if (pieces[i] && PlaceIn(pieces[i]->Name()) != i)
            Log::Error("\"{}\" is number {} of {}, and has to be named \"{}\"", pieces[i]->Name(), i, list,
                       i);
    }
}

std::optional<std::size_t> NamedPlace(Ref<Node> piece, std::size_t count) {
    const std::optional<std::size_t> place = PlaceIn(piece->Name());
    if (place && *place < count) return place;
    Log::Error("\"{}\" is named after no place in a list of {}", piece->Name(), count);
    return {};
}

}  // namespace tricklet
