/*
 * Reads list indices out of node names, and uses them to check a list and to keep its pieces'
 * starting places.
 */
#include "levels/kit/IndexNames.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Node.h"

namespace tricklet {

// With a `count` of 3, "2" gives 2, while "3", "1a" and an empty name give none; "02" also gives
// 2.
std::optional<std::size_t> IndexInName(const Node& node, std::size_t count) {
    const std::string_view name = node.Name();
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (name.empty() || name.find_first_not_of("0123456789") != std::string_view::npos) return {};
    if (error != std::errc() || end != name.data() + name.size() || index >= count) return {};
    return index;
}

void RequireIndexNames(const Nodes& list, std::string_view listName) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (IndexInName(*list[i], list.size()) != i)
            Log::Error("\"{}\" is entry {} of {}, and must be named \"{}\"", list[i]->Name(), i, listName, i);
    }
}

void NamedHomes::PutBack(const Nodes& list, std::string_view listName) {
    // Recorded once, in list order, even for a misnamed piece, so later calls need the same order.
    if (places.empty()) {
        RequireIndexNames(list, listName);
        for (const Ref<Node>& piece : list) places.push_back(piece->Position());
    }
    for (std::size_t i = 0; i < list.size() && i < places.size(); ++i) list[i]->SetPosition(places[i]);
}

}  // namespace tricklet
