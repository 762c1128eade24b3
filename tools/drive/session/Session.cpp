/*
 * Runs the game together with its host and its phone, one fixed step at a time. Launch builds a
 * new host and engine, restores stored values, starts the game and waits for a first screen. After
 * that, time passes through Step, which also turns errors the game has logged into a thrown Error.
 * Host changes are kept and applied again at each launch.
 */
#include "drive/session/Session.h"

#include <fstream>

#include <fmt/format.h>

#include "drive/session/Screens.h"
#include "drive/sets/LevelSet.h"
#include "engine/assets/Content.h"
#include "engine/input/Input.h"
#include "game/Game.h"
#include "platform/draw/Graphics.h"

namespace tricklet::Drive {
namespace {

std::filesystem::path HostSettingsFile() {
    for (const auto& root : Content::DefaultRoots()) {
        if (exists(root / "host-settings.json")) return root / "host-settings.json";
    }
    throw Error("the content has no host-settings.json");
}

}  // namespace

Session::Session(Graphics& graphics, SessionSetup setup) : graphics_(graphics), setup_(std::move(setup)) {
    if (setup_.language) PresetStore("CurrentLANKey", static_cast<int>(*setup_.language));
    // One that can't be made is the store's to tell of, as the game would.
    std::error_code toldByTheStore;
    if (setup_.dataFolder) create_directories(*setup_.dataFolder, toldByTheStore);
}

void Session::ConfigureHost(std::function<void(Host::Machine&)> change) {
    // Changes a host that is there at once, and is kept for those that later launches build.
    if (host_) change(*host_);
    hostChanges_.push_back(std::move(change));
}

void Session::ReplaceContent(const std::string& address, std::string_view bytes) const {
    // MakeEngineSetup lists this folder first among the content roots.
    const std::filesystem::path file = scratch_.Path() / "content" / address;
    create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes)) throw Error("{} can't be written", file.string());
}

void Session::Launch() {
    // Presets are used up by one launch.
    Store::Values saved = std::exchange(presets_, {});
    // Without a data folder the old values are carried over by hand, before the engine goes.
    // insert leaves keys that are present alone, so a preset wins over the old value.
    if (engine_ && !setup_.dataFolder) saved.insert(Store::I().All().begin(), Store::I().All().end());
    engine_.reset();
    quit_ = false;
    phone.notices.clear();

    StartHost(HostSettingsFile());
    engine_.emplace(MakeEngineSetup());
    engine_->logged.Connect(this, [this](Severity severity, std::string_view message) {
        const Severity least = setup_.failOnWarnings ? Severity::Warning : Severity::Error;
        // Errors are collected here and thrown by Step after the engine's step, so no exception
        // passes through the game from its own logging.
        if (severity >= least && !allowErrors_) errors_.emplace_back(message);
    });
    // Must come before Game::Start, so that the game finds the values as it starts up.
    for (auto& [key, value] : saved) Store::I().Set(key, std::move(value));
    Input::I().SetCharging(phone.charging);

    Game::Start();
    // A prompt that holds start-up back is a first screen too.
    if (!WaitUntil([this] { return quit_ || Game::IsUp() || Screens::IsPromptWaiting(); })) {
        throw Error("the game did not reach its first screen");
    }
    for (const auto& set : AllSets()) set->WatchMarks(*this);
}

void Session::StartHost(const std::filesystem::path& settingsFile) {
    // Quitting just raises a flag: Step then leaves host and engine alone, and the next Launch
    // replaces them.
    host_.emplace(Host::Setup{.settingsFile = settingsFile,
                              .dataFolder = setup_.dataFolder.value_or(scratch_.Path()),
                              .picturesFolder = setup_.dataFolder.value_or(scratch_.Path()) / "pictures",
                              .keepMessages = setup_.keepMessages,
                              .setFocus = [](bool focused) { Input::I().SetFocus(focused); },
                              .quit = [this] { quit_ = true; }});
    host_->ClearRemoteParameters();
    host_->SetVideoMode(Host::VideoMode::Rewarded);
    // Applied last, so they override the two defaults above.
    for (const auto& change : hostChanges_) change(*host_);
}

EngineSetup Session::MakeEngineSetup() {
    // Each launch gets the next seed: with 5 the first runs on 5 and a relaunch on 6. The same
    // order of launches thus gets the same seeds.
    EngineSetup setup{.contentRoots = {scratch_.Path() / "content"},
                      .dataFolder = setup_.dataFolder,
                      .screenSize = phone.screenSize,
                      .seed = setup_.seed + launches_++,
                      .printLog = setup_.printLog,
                      .device = &phone};
    for (const auto& root : setup_.extraRoots) setup.contentRoots.push_back(root);
    for (const auto& root : Content::DefaultRoots()) setup.contentRoots.push_back(root);
    return graphics_.Equip(setup);
}

void Session::RequireRunning() const {
    if (!engine_) throw Error("the game has not been launched");
    if (quit_) throw Error("the game has quit");
}

void Session::Step(int steps) {
    for (; steps > 0; --steps) {
        phone.Step();
        // Asked anew in each round, as the game can quit half way. The phone's clock goes on for
        // the remaining steps, and also runs before the first launch.
        if (!engine_ || quit_) continue;
        if (beforeStep) beforeStep();
        host_->Step();
        engine_->Step();
        if (afterStep) afterStep();
        // Comes after afterStep, which therefore still runs for a step that logged an error. The
        // remaining steps are not taken.
        ThrowLoggedErrors();
    }
}

bool Session::WaitUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before the first step and again after the last: time for 3 steps
    // means up to 4 tests.
    for (int left = StepsIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

// Rounds to the nearest step, so a product that falls just below a whole number doesn't lose one.
int Session::StepsIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::kStepsPerSecond)); }

Host::Machine& Session::HostMachine() {
    if (!host_) throw Error("the game has not been launched");
    return *host_;
}

void Session::ThrowLoggedErrors() {
    if (errors_.empty()) return;
    // The list is emptied before throwing, or the next step would report the same errors again.
    const auto errors = std::exchange(errors_, {});
    throw Error("the game logged: {}", fmt::join(errors, "; "));
}

}  // namespace tricklet::Drive
