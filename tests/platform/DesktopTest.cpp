/*
 * Checks the desktop platform code: the pacing of steps, the reading of locales, the opening of
 * links, and sound through SDL_mixer. The clock tests hand StepClock made-up times, so an hour
 * passes without waiting. The other tests steer real code through environment variables, so a
 * Variable has to be built before the object that reads it. In the mixer tests the output is
 * declared before the engine that points at it, and so outlives it. What happened is read back
 * from SDL_mixer's own queries, the engine's log and errors, or the bytes an audio driver wrote to
 * disk.
 */
#include <fstream>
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
        // The old value is copied because setenv may invalidate what getenv returned. A variable
        // that was set but empty is kept as an empty string, which the destructor tells apart from
        // one that was not set.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(StepClockTest, KeepsSixtyStepsASecondAndDropsAStall) {
    StepClock::Clock::time_point now;
    StepClock clock(now);
    int steps = 0;
    // 37 wakes of 27 ms make 999 ms. A step is due at the start and then every 1/60 s, so the
    // sixtieth falls at about 983 ms and the next only at 1000 ms.
    for (int wakes = 0; wakes < 37; ++wakes) steps += clock.TakeDueSteps(now += 27ms);
    EXPECT_EQ(steps, 60);
    EXPECT_EQ(clock.TakeDueSteps(now += 1h), StepClock::kMostStepsAtOnce);
    // Asking again at the same instant gives nothing: the rest of the hour was dropped, not left
    // to be caught up.
    EXPECT_EQ(clock.TakeDueSteps(now), 0);
}

TEST(StepClockTest, WakesForEveryThirdStepOnceTheScreenIsStillAndForEachAgainOnceStirred) {
    using enum StepClock::Sight;
    StepClock::Clock::time_point now;
    StepClock clock(now);
    // Jumps straight to the next wake, or stays put if that has already passed. The sight is
    // reported after the steps are taken, so it can only alter the wakes that follow: each count
    // below answers to the sights before it.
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
    // This wake was set while the screen was still, so it brings a full batch even though a change
    // is seen in it. Single steps return with the next wake.
    EXPECT_EQ(wakeAndStep(Change), StepClock::kStepsAWakeWhenStill);
    EXPECT_FALSE(clock.IsStill()) << "a change on the screen";
    EXPECT_EQ(wakeAndStep(Nothing), 1);

    for (int step = 0; step < StepClock::kStillAfterSteps; ++step) wakeAndStep(Nothing);
    ASSERT_TRUE(clock.IsStill());
    clock.Stir();
    // Input must not wait out a batch: the wake moves up to the very next step.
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
    // Breathing also counts as still, but has a batch size of its own.
    for (int wake = 0; wake < 3; ++wake) EXPECT_EQ(wakeAndStep(Breath), StepClock::kStepsAWakeWhenBreathing);
    EXPECT_EQ(wakeAndStep(Nothing), StepClock::kStepsAWakeWhenBreathing) << "the breathing has stopped";
    // The sight of nothing one wake earlier has lengthened this batch. The breath seen now
    // shortens the next one, and the change seen there brings back single steps.
    EXPECT_EQ(wakeAndStep(Breath), StepClock::kStepsAWakeWhenStill);
    EXPECT_EQ(wakeAndStep(Change), StepClock::kStepsAWakeWhenBreathing);
    EXPECT_EQ(wakeAndStep(Breath), 1) << "anything else that moves is drawn at every step again";
}

TEST(DesktopDeviceTest, ReadsLocalesInTheOrderOfPreference) {
    const Variable all("LC_ALL", ""), messages("LC_MESSAGES", "pt_BR.UTF-8"), lang("LANG", "fr_FR");
    // LANGUAGE wins over the other variables, so fr_FR does not appear. The "@euro" is cut off,
    // and the empty entry and "C" are skipped.
    const Variable preferred("LANGUAGE", "de_AT@euro::C:pt_BR:en");
    EXPECT_THAT(DesktopDevice().Locales(), ElementsAre("de_AT", "pt_BR", "en"));
}

TEST(DesktopDeviceTest, ALinkReachesTheBrowserAsOneUntouchedArgument) {
    const TempFolder bin;
    // The search path holds nothing but an empty folder, so the first attempt finds no browser to
    // start.
    const Variable path("PATH", bin.Path());
    // A shell would run the $(id), split at the space and end the command at the semicolon; any of
    // these would change what the script below receives.
    const std::string link = "https://example.org/?a=$(id) b;'c'";
    DesktopDevice device;
    device.OpenUrl(link);
    EXPECT_THAT(std::string(device.Notice()), HasSubstr("No browser"));

    bin.Write("xdg-open", "#!/bin/sh\necho \"$#:$1\" > \"$0.out\"\n");
    std::filesystem::permissions(bin.Path() / "xdg-open", std::filesystem::perms::owner_all);
    device.OpenUrl(link);
    std::string line;
    // The browser runs as a process of its own, so its file is awaited for up to 30 s and opened
    // afresh at each try. A file that isn't there yet leaves the line empty.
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
    // Only the effect takes a channel; the tune uses SDL_mixer's single music stream, which
    // Mix_Playing doesn't count.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(Mix_PlayingMusic()) << "the tune is read from its file";
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    // SDL_mixer marks a pause with the milliseconds since SDL started, which are none at first.
    std::this_thread::sleep_for(2ms);
    other.SetPaused(true);
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_FALSE(Mix_PausedMusic());
    music.SetPaused(true);
    EXPECT_TRUE(Mix_PausedMusic());
    // A second tune at once is held in memory.
    AudioSource second;
    second.Play(Sound::Load("CommonAudio/bgm_mom"), true);
    // Mix_Playing counts paused channels too: the paused effect and the second tune make 2, and
    // stopping the tune leaves 1.
    EXPECT_EQ(Mix_Playing(-1), 2);
    music.Stop();
    EXPECT_FALSE(Mix_PlayingMusic());
    second.Stop();
    EXPECT_EQ(Mix_Playing(-1), 1);

    game.AddContent("broken.wav", "RIFF0000WAVEnonsense");
    music.Play(Sound::Load("broken"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("broken.wav")));
}

// Read from its file as it plays, a tune reaches the device as one held in memory did: its samples at the
// source's volume, the last followed by the first when it loops.
TEST(MixerOutputTest, ATuneReadAsItPlaysLoopsWithoutAGapAtItsVolume) {
    const TempFolder folder;
    // The disk driver writes the mixed sound to a file instead of playing it, and a delay of 0
    // keeps it from pacing itself like a real device.
    const Variable driver("SDL_AUDIODRIVER", "disk"),
        file("SDL_DISKAUDIOFILE", (folder.Path() / "out").string()), delay("SDL_DISKAUDIODELAY", "0");
    // Long enough to be a tune: 22050 samples a second of one speaker, none of them silent.
    std::vector<std::int16_t> samples(150'000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Values run from -29000 to 30999, which fits 16 bits, and setting the lowest bit keeps
        // them off zero. They repeat after 60,000 samples, which doesn't divide 150,000, so a
        // wrong join at the loop shows up.
        const int value = static_cast<int>(i * 7919 % 60'000) - 29'000;
        samples[i] = static_cast<std::int16_t>(value | 1);
    }
    // Appends the lowest byte first, as WAV wants it: 22050 is 0x5622 and becomes 22 56 00 00.
    const auto word = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> 8 * i & 0xFF);
    };
    std::string wav = "RIFF";
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header make 36, plus 300,000 of samples.
    word(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    word(wav, 16, 4), word(wav, 1, 2), word(wav, 1, 2), word(wav, 22050, 4), word(wav, 44100, 4);
    word(wav, 2, 2), word(wav, 16, 2);
    wav += "data";
    word(wav, dataBytes, 4);
    wav.append(reinterpret_cast<const char*>(samples.data()), dataBytes);

    std::vector<std::int16_t> heard;
    {
        // The block ends the output, and with it the device, before the file is read.
        MixerOutput output;
        TestEngine game({.audio = &output});
        game.AddContent("tune.wav", wav);
        AudioSource music;
        music.SetVolume(0.5f);
        music.Play(Sound::Load("tune"), true);
        ASSERT_TRUE(Mix_PlayingMusic());
        // Two passes of the tune and two seconds to spare for silence before it, at 2 bytes a
        // sample: 688,200 bytes.
        const std::size_t wanted = (samples.size() * 2 + 44'100) * 2;
        for (int tries = 0; tries < 1000 && std::filesystem::file_size(folder.Path() / "out") < wanted;
             ++tries)
            std::this_thread::sleep_for(10ms);
        music.Stop();
    }
    std::ifstream in(folder.Path() / "out", std::ios::binary);
    // Going through unsigned bytes keeps a low byte of 0x80 or more from spreading its sign over
    // the high one.
    for (char bytes[2]; in.read(bytes, 2);)
        heard.push_back(static_cast<std::int16_t>(std::uint8_t(bytes[0]) | std::uint8_t(bytes[1]) << 8));
    // The device may write silence before the tune starts. The first sample, -28999, is still
    // -14499 at half volume, so it marks the start.
    const auto first = std::ranges::find_if(heard, [](std::int16_t sample) { return sample != 0; });
    // Has to stop the test, as the loop below reads two full passes from here on.
    ASSERT_GE(heard.end() - first, std::ptrdiff_t(samples.size() * 2)) << "the device heard too little";
    int wrong = 0;
    // Sample 150,000 is compared with the first one again, so the join is checked too. Mismatches
    // are counted to give one failure instead of thousands.
    for (std::size_t i = 0; i < samples.size() * 2; ++i) {
        // SDL's mixing at half volume: the product, rounded towards nothing.
        wrong +=
            first[std::ptrdiff_t(i)] != samples[i % samples.size()] * (MIX_MAX_VOLUME / 2) / MIX_MAX_VOLUME;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(MixerOutputTest, WithoutADeviceItIsSilentAndContent) {
    // SDL has no driver of this name, so opening the device fails, and the calls below must cope
    // with that.
    const Variable driver("SDL_AUDIODRIVER", "none");
    MixerOutput output;
    TestEngine game({.audio = &output});
    AudioSource music;
    music.Play(Sound::Load("CommonAudio/bgm_normal"), true);
    music.SetPaused(true);
    music.SetVolume(0);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

// Held while the first frame is made, it opens nothing, and does what it was asked in order once released.
TEST(MixerOutputTest, HeldItOpensNothingUntilReleasedAndThenPlaysWhatWaited) {
    const Variable driver("SDL_AUDIODRIVER", "dummy");
    MixerOutput output;
    // Has to come before any sound is played, or the device would be opened at once.
    output.Hold();
    TestEngine game({.audio = &output});
    game.AddContent("broken.wav", "RIFF0000WAVEnonsense");
    AudioSource music, effect, stopped, broken;
    music.SetVolume(0.5f);
    music.Play(Sound::Load("CommonAudio/bgm_normal"), true);
    effect.Play(Sound::Load("Sounds/pop"), true);
    stopped.Play(Sound::Load("Sounds/pop"));
    stopped.Stop();
    broken.Play(Sound::Load("broken"));
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "no device while held";
    EXPECT_THAT(game.TakeErrors(), ElementsAre());

    output.Release();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Playing(-1), 1) << "the effect that was stopped before the release";
    // The broken file is reported only now, as it wasn't loaded while held.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("broken.wav")));
}

TEST(MixerOutputTest, WithoutTheSoundLibraryItIsSilentAndSaysWhyOnce) {
    const Variable driver("SDL_AUDIODRIVER", "dummy");
    // The first library doesn't exist; the second loads, but lacks the mixer's functions.
    const std::pair<std::string, std::string> cases[] = {
        {"libnothing-here.so.0", "can't load the sound library"},
        {"libSDL2-2.0.so.0", "the sound library has no Mix_"},
    };
    for (const auto& [library, expected] : cases) {
        MixerOutput output(library);
        TestEngine game({.audio = &output});
        std::vector<std::string> warnings;
        // Connected after the output is built, so the warning must come from the calls below, and
        // only one of them may give it.
        Engine::I().logged.Connect(&game, [&](Severity severity, std::string_view message) {
            if (severity == Severity::Warning) warnings.emplace_back(message);
        });
        AudioSource music, effects;
        music.Play(Sound::Load("CommonAudio/bgm_normal"), true);
        effects.PlayOneShot(Sound::Load("Sounds/pop"));
        music.SetPaused(true);
        music.SetVolume(0.5f);
        music.Stop();
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(expected))) << library;
        EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << library << ": no device was opened";
    }
}

}  // namespace
}  // namespace tricklet
