#pragma once

namespace tricklet {

/// Puts the check-in, the gift pack and the bubble behind the shell's interfaces. Before start-up.
void InstallShop();

}  // namespace tricklet
