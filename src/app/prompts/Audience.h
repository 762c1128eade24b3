#pragma once

#include "app/progress/UserDataManager.h"

namespace tricklet {

/// Whom a remote campaign is meant for. The numbers come from the remote text, which may hold others.
enum class Audience { Unstated = 0, NewPlayers = 1, OldPlayers = 2, Everyone = 3 };

/// Whether a campaign is for the other kind of player only.
inline bool LeavesPlayerOut(Audience audience) {
    return audience == (UserDataManager::I().OldUser() ? Audience::NewPlayers : Audience::OldPlayers);
}

}  // namespace tricklet
