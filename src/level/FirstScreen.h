#pragma once

namespace tricklet {

/// Ends start-up by taking the player back to where they were: their level, their module, or else home.
void OpenFirstScreen();
/// The level list, in the normal mode.
void OpenHomeScreen();

}  // namespace tricklet
