/*
 * Runs an engine against a real host machine and records what the host asks of its surroundings:
 * notices, opened links, focus changes and quitting. Tests move both with Step, host first, and
 * call Launch to start the pair again on the same data folder.
 */
#pragma once

#include <gmock/gmock.h>

#include "host/HostMachine.h"
#include "support/TestEngine.h"

namespace tricklet {

/// An engine beside the real host library with its shipped settings, in a folder of its own.
class HostedEngine : public testing::Test {
protected:
    struct Phone : Device {
        std::vector<std::string> Locales() const override { return locales; }
        void OpenUrl(const std::string& url) override { opened.push_back(url); }

        std::vector<std::string> locales{"en_US"}, opened;
    };

    HostedEngine() { Launch(); }

    /// Starts afresh; only the data folder stays.
    void Launch(EngineSetup setup = {}) {
        // The engine goes before the machine beside it is replaced.
        engine.reset();
        machine.emplace(Host::Setup{
            .settingsFile = Content::DefaultRoots().front() / "host-settings.json",
            .dataFolder = folder.Path(),
            .picturesFolder = folder.Path() / "Pictures",
            .keepMessages = true,
            .showNotice = [this](const std::string& line) { notices.push_back(line); },
            .openLink = [this](const std::string& link) { phone.OpenUrl(link); },
            .setFocus = [this](bool focused) { focusChanges.push_back(focused); },
            .quit = [this] { quit = true; },
        });
        setup.device = &phone;
        engine.emplace(std::move(setup));
    }

    void Step() {
        machine->Step();
        engine->Step();
    }

    // Members are destroyed in reverse order, so the engine goes first, and the folder and the
    // phone that it points to outlast it.
    TempFolder folder;
    Phone phone;
    std::vector<std::string> notices;
    std::vector<bool> focusChanges;
    bool quit = false;
    std::optional<Host::Machine> machine;
    std::optional<TestEngine> engine;
};

}  // namespace tricklet
