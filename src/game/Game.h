#pragma once

#include <string>

#include "engine/Object.h"

/// The whole game, put together. The window, the driver and the tests all start it this way:
///
///     Host::Machine host(hostSetup);
///     Engine engine(engineSetup);
///     Game::Start();
///     while (!Game::IsUp()) { host.Step(); engine.Step(); }
namespace tricklet::Game {

/// Boots the game on the running engine, from its next step on. Once for each engine.
void Start();

/// Start-up is over: the first screen is there and the loading screen has gone.
bool IsUp();

/// The level that the player is trying to solve. None once it is won or left.
Ref<Object> OpenPuzzle();

/// What the screen shows, in one line for a trace: the level that is open, or was last, by its title
/// and name, then the panels from back to front. "No.3 20 PlayPanel WinPanel". Empty before `IsUp`.
std::string Screen();

}  // namespace tricklet::Game
