#pragma once

#include "engine/Component.h"

namespace tricklet {

/// The boot component. It tells the native side that the scene is ready, starts the game on its
/// answer, and ticks the managers from then on.
class GameManager : public Component {
public:
    /// Hosts the shell's routines. None before the boot component has started.
    static Ref<GameManager> MonoInstance();
    static bool MultiTouch();
    static bool BeGyro();

    /// The native side has answered. Only the first call counts.
    void GameStart();
    bool HasGameStarted() const { return gameStarted_; }

protected:
    void Start() override;
    void Update() override;

private:
    void ForwardError(Severity severity, std::string_view message);

    bool gameStarted_ = false, forwardingError_ = false;
};

/// Marks the start scene's object.
class StartUp : public Component {};

/// Marks an object that is kept only for what it refers to.
class ReferencedFrom : public Component {};

}  // namespace tricklet
