#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/text/LanEnum.h"
#include "drive/session/Phone.h"
#include "drive/session/ScratchFolder.h"
#include "engine/Engine.h"
#include "engine/Store.h"
#include "host/HostMachine.h"
#include "level/marks/ResultCtrlManager.h"

namespace tricklet {
class Graphics;
}

namespace tricklet::Drive {

struct SessionSetup {
    std::uint32_t seed = 1;
    std::optional<LanEnum> language;
    /// Holds the store. None starts with an empty one, in memory.
    std::optional<std::filesystem::path> dataFolder;
    /// Searched before the game's own content.
    std::vector<std::filesystem::path> extraRoots;
    /// Whether the game's warnings and errors go to standard error as they happen.
    bool printLog = false;
    /// Whether the host remembers what it receives, which takes ever more memory.
    bool keepMessages = true;
    /// For runs in which nothing comes from outside, so that a warning too is a fault of ours.
    bool failOnWarnings = false;
};

/// One phone with the game on it, through any number of launches. Whatever goes wrong is thrown as an
/// `Error`, and so is an error in the game's log.
class Session final : public Object {
public:
    /// Game seconds that anything is waited for.
    static constexpr float kPatience = 10;

    Session(Graphics& graphics, SessionSetup setup);

    // Setting the scene

    /// Takes effect at the next launch.
    void PresetStore(std::string key, Store::Value value) { presets_[std::move(key)] = std::move(value); }
    bool HasPresets() const { return !presets_.empty(); }
    /// Takes effect at once, and again at every launch.
    void ConfigureHost(std::function<void(Host::Machine&)> change);
    /// Lays a file over the game's content.
    void ReplaceContent(const std::string& address, std::string_view bytes) const;
    void AllowErrors() { allowErrors_ = true; }

    // Running

    /// Ends the running game, if any, starts it on the same store and waits for its first screen.
    void Launch();
    bool IsLaunched() const { return engine_.has_value(); }
    /// The game has asked to leave. Its last state can still be read.
    bool HasQuit() const { return quit_; }
    /// Throws unless the game is there to take input.
    void RequireRunning() const;

    void Step(int steps = 1);
    void Wait(float seconds) { Step(StepsIn(seconds)); }
    /// Steps until `done` holds, which may be at once. False when the time runs out first.
    bool WaitUntil(const std::function<bool()>& done, float seconds = kPatience);
    static int StepsIn(float seconds);

    Host::Machine& HostMachine();
    const SessionSetup& Setup() const { return setup_; }
    /// Throws the errors that the game has logged since the last step.
    void ThrowLoggedErrors();

    Phone phone;
    /// Every mark so far, oldest first.
    std::vector<MarkKind> marks;

    // For the commands that watch a script being played.

    std::function<void()> beforeStep, afterStep;
    /// A finger is about to go down on this screen point.
    std::function<void(Vec2)> beforeTouch;

private:
    void StartHost(const std::filesystem::path& settingsFile);
    EngineSetup MakeEngineSetup();

    Graphics& graphics_;
    SessionSetup setup_;
    ScratchFolder scratch_;
    Store::Values presets_;
    std::vector<std::function<void(Host::Machine&)>> hostChanges_;
    std::vector<std::string> errors_;
    std::uint32_t launches_ = 0;
    bool allowErrors_ = false, quit_ = false;
    // In this order, so that the host outlives the game.
    std::optional<Host::Machine> host_;
    std::optional<Engine> engine_;
};

}  // namespace tricklet::Drive
