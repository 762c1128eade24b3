#pragma once

#include "engine/Shared.h"
#include "framework/Manager.h"

namespace tricklet {

/// Starts the game's managers in order, behind the loading screen, and ticks them afterwards. Each
/// manager is reached through its own `I()`.
class Managers : public Kestrel::Manager {
public:
    static Managers& I() { return Shared<Managers>(); }

    void Ready() { OnStart(); }
    /// Only the first call counts.
    void OnStart() override;
    void OnUpdate() override;
    /// Start-up is over: the first screen has been asked for.
    bool IsStart() const { return isStart_; }

private:
    void StartPlayerData();
    void StartServices();
    void StartConfiguration();
    void StartAudio();
    void Finish();

    bool begun_ = false, isStart_ = false;
};

}  // namespace tricklet
