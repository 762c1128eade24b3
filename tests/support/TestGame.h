#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/Audio.h"
#include "engine/Store.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/storage/TimeText.h"
#include "game/Game.h"
#include "host/HostKeys.h"
#include "host/HostMachine.h"
#include "support/TestEngine.h"

namespace tricklet {

/// The whole game beside the real host, on a phone that a test can set up and listen to. Prepare the
/// store and the host, then `Boot`.
class TestGame : public testing::Test {
protected:
    struct Phone : Device {
        LocalTime Now() const override { return Device::Now() + skipped; }
        std::vector<std::string> Locales() const override { return locales; }
        void Vibrate() override { ++vibrations; }

        std::chrono::hours skipped{0};
        std::vector<std::string> locales{"en_US"};
        int vibrations = 0;
    };

    struct Speaker : AudioOutput {
        void Play(int, const Sound& sound, bool) override { played.push_back(sound.Name()); }
        void Stop(int) override {}
        void SetPaused(int, bool) override {}
        void SetVolume(int, float) override {}

        std::vector<std::string> played;
    };

    TestGame() { Restart(); }

    /// A new engine and host that keep only the store. The game is not booted.
    void Restart() {
        engine.reset();
        host.emplace(Host::Setup{.settingsFile = Content::DefaultRoots().front() / "host-settings.json",
                                 .dataFolder = folder.Path(),
                                 .keepMessages = true});
        engine.emplace(EngineSetup{.dataFolder = folder.Path(), .device = &phone, .audio = &speaker});
    }

    /// Today's check-in is taken, so that its screen does not cover the first level.
    void KeepTodaysCheckIn() const {
        Store::I().SetString(
            "CheckInTime", Kestrel::Utils::ToStringFormat(std::chrono::floor<std::chrono::days>(phone.Now()),
                                                          "yyyy/MM/dd HH:mm:ss"));
    }

    /// The check-in screen, which would cover the first level, is kept away.
    void Boot() {
        KeepTodaysCheckIn();
        Game::Start();
        for (int steps = 0; steps < 300 && !Game::IsUp(); ++steps) Step();
        ASSERT_TRUE(Game::IsUp());
    }

    void Step(int steps = 1) {
        while (steps-- > 0) {
            host->Step();
            engine->Step();
        }
    }
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds * Time::kStepsPerSecond))); }

    static Kestrel::UIPanelManager& Panels() { return Kestrel::UIPanelManager::I(); }

    /// The payloads that the host has been sent under a key, oldest first.
    std::vector<std::string> Sent(int key) const {
        std::vector<std::string> texts;
        for (const Host::Received& message : host->ReceivedMessages()) {
            if (message.key == key) texts.push_back(message.text);
        }
        return texts;
    }

    TempFolder folder;
    Phone phone;
    Speaker speaker;
    std::optional<Host::Machine> host;
    std::optional<TestEngine> engine;
};

}  // namespace tricklet
