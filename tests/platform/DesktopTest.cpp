#include <thread>

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/audio/MixerOutput.h"
#include "platform/phone/DesktopDevice.h"
#include "platform/phone/StepClock.h"
#include "support/TestEngine.h"

namespace tricklet {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Sets an environment variable for as long as it lives.
class Variable {
public:
    Variable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StepClockTest, KeepsSixtyStepsASecondAndDropsAStall) {
    StepClock::Clock::time_point now;
    StepClock clock(now);
    int steps = 0;
    for (int wakes = 0; wakes < 37; ++wakes) steps += clock.TakeDueSteps(now += 27ms);
    EXPECT_EQ(steps, 60);
    EXPECT_EQ(clock.TakeDueSteps(now += 1h), StepClock::kMostStepsAtOnce);
    EXPECT_EQ(clock.TakeDueSteps(now), 0);
}

TEST(StepClockTest, WakesForEveryThirdStepOnceTheScreenIsStillAndForEachAgainOnceStirred) {
    using enum StepClock::Sight;
    StepClock::Clock::time_point now;
    StepClock clock(now);
    const auto wakeAndStep = [&](StepClock::Sight sight) {
        now = std::max(now, clock.NextWake());
        const int steps = clock.TakeDueSteps(now);
        clock.Saw(steps, sight);
        return steps;
    };
    EXPECT_EQ(wakeAndStep(Change), 1);
    for (int step = 0; step < StepClock::kStillAfterSteps; ++step) EXPECT_EQ(wakeAndStep(Nothing), 1);
    ASSERT_TRUE(clock.IsStill());
    EXPECT_EQ(wakeAndStep(Nothing), StepClock::kStepsAWakeWhenStill) << "no step is lost, only batched";
    EXPECT_EQ(wakeAndStep(Change), StepClock::kStepsAWakeWhenStill);
    EXPECT_FALSE(clock.IsStill()) << "a change on the screen";
    EXPECT_EQ(wakeAndStep(Nothing), 1);

    for (int step = 0; step < StepClock::kStillAfterSteps; ++step) wakeAndStep(Nothing);
    ASSERT_TRUE(clock.IsStill());
    clock.Stir();
    EXPECT_EQ(clock.NextWake(), clock.NextStep()) << "input";
}

TEST(StepClockTest, AScreenThatOnlyBreathesIsDrawnAtEveryOtherStepOnceItHasBeenSoForAWhile) {
    using enum StepClock::Sight;
    StepClock::Clock::time_point now;
    StepClock clock(now);
    const auto wakeAndStep = [&](StepClock::Sight sight) {
        now = std::max(now, clock.NextWake());
        const int steps = clock.TakeDueSteps(now);
        clock.Saw(steps, sight);
        return steps;
    };
    for (int step = 0; step < StepClock::kStillAfterSteps; ++step) EXPECT_EQ(wakeAndStep(Breath), 1);
    ASSERT_TRUE(clock.IsStill());
    for (int wake = 0; wake < 3; ++wake) EXPECT_EQ(wakeAndStep(Breath), StepClock::kStepsAWakeWhenBreathing);
    EXPECT_EQ(wakeAndStep(Nothing), StepClock::kStepsAWakeWhenBreathing) << "the breathing has stopped";
    EXPECT_EQ(wakeAndStep(Breath), StepClock::kStepsAWakeWhenStill);
    EXPECT_EQ(wakeAndStep(Change), StepClock::kStepsAWakeWhenBreathing);
    EXPECT_EQ(wakeAndStep(Breath), 1) << "anything else that moves is drawn at every step again";
}

TEST(DesktopDeviceTest, ReadsLocalesInTheOrderOfPreference) {
    const Variable all("LC_ALL", ""), messages("LC_MESSAGES", "pt_BR.UTF-8"), lang("LANG", "fr_FR");
    const Variable preferred("LANGUAGE", "de_AT@euro::C:pt_BR:en");
    EXPECT_THAT(DesktopDevice().Locales(), ElementsAre("de_AT", "pt_BR", "en"));
}

TEST(DesktopDeviceTest, ALinkReachesTheBrowserAsOneUntouchedArgument) {
    const TempFolder bin;
    const Variable path("PATH", bin.Path());
    const std::string link = "https://example.org/?a=$(id) b;'c'";
    DesktopDevice device;
    device.OpenUrl(link);
    EXPECT_THAT(std::string(device.Notice()), HasSubstr("No browser"));

    bin.Write("xdg-open", "#!/bin/sh\necho \"$#:$1\" > \"$0.out\"\n");
    std::filesystem::permissions(bin.Path() / "xdg-open", std::filesystem::perms::owner_all);
    device.OpenUrl(link);
    std::string line;
    for (int tries = 0; tries < 3000 && line.empty(); ++tries) {
        std::this_thread::sleep_for(10ms);
        std::getline(std::ifstream(bin.Path() / "xdg-open.out"), line);
    }
    EXPECT_EQ(line, "1:" + link);
}

TEST(MixerOutputTest, SourcesPauseAndStopApartAndABrokenFileIsNamed) {
    const Variable driver("SDL_AUDIODRIVER", "dummy");
    MixerOutput output;
    TestEngine game({.audio = &output});
    AudioSource music, other;
    music.SetVolume(0.5f);
    music.Play(Sound::Load("CommonAudio/bgm_normal"), true);
    other.Play(Sound::Load("Sounds/pop"), true);
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    other.SetPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 1);
    music.Stop();
    EXPECT_EQ(Mix_Playing(-1), 1);

    game.AddContent("broken.wav", "RIFF0000WAVEnonsense");
    music.Play(Sound::Load("broken"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("broken.wav")));
}

TEST(MixerOutputTest, WithoutADeviceItIsSilentAndContent) {
    const Variable driver("SDL_AUDIODRIVER", "none");
    MixerOutput output;
    TestEngine game({.audio = &output});
    AudioSource music;
    music.Play(Sound::Load("CommonAudio/bgm_normal"), true);
    music.SetPaused(true);
    music.SetVolume(0);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace tricklet
