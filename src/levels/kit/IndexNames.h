#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "levels/kit/Nodes.h"

namespace tricklet {

// Some templates name a piece by its place in a list of the level's, "0", "1" and so on, and the level reads
// the name to find what belongs to the piece. A wrong name is a fault of the template: it is logged, which
// `check` reports, and the piece is then treated as no piece of the list.

/// The index that the node's name gives, in decimal digits alone, when it is below `count`.
std::optional<std::size_t> IndexInName(const Node& node, std::size_t count);
/// The same for a piece, which may be gone.
template <class T>
std::optional<std::size_t> IndexInName(const Ref<T>& piece, std::size_t count) {
    return piece ? IndexInName(piece->GetNode(), count) : std::nullopt;
}
inline std::optional<std::size_t> IndexInName(const Ref<Node>& node, std::size_t count) {
    return node ? IndexInName(*node, count) : std::nullopt;
}

/// Logs an error for each node whose name is not its own index in the list. For a level's `Start` or first
/// `Init`.
void RequireIndexNames(const Nodes& list, std::string_view listName);

/// The places of a list of pieces named by their index, recorded when the level first puts them back: a
/// piece let go astray glides to the place that its name gives.
class NamedHomes {
public:
    /// The first time, checks the names and records where the pieces stand; every time, puts each back.
    void PutBack(const Nodes& list, std::string_view listName);
    /// The place that the piece's name gives, if it names one.
    template <class T>
    std::optional<Vec2> Of(const Ref<T>& piece) const {
        const std::optional<std::size_t> n = IndexInName(piece, places.size());
        return n ? std::optional<Vec2>(places[*n]) : std::nullopt;
    }

private:
    std::vector<Vec2> places;
};

}  // namespace tricklet
