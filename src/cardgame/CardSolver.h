#pragma once

#include <optional>
#include <vector>

#include "cardgame/CardTable.h"

namespace tricklet {

/// Finds an order of taps that clears a game without any tool, from where the table stands, with every
/// card in the bar at rest. It searches on what blocks what; the taps are for playing on the table.
/// None when there is no such order, or none within `maxStates` positions.
std::optional<std::vector<int>> SolveCards(const CardTable& table, int maxStates = 2'000'000);

}  // namespace tricklet
