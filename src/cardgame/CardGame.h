#pragma once

namespace tricklet::CardGame {

/// Offers the daily card game to the theme screens. Before start-up.
void Install();

}  // namespace tricklet::CardGame
