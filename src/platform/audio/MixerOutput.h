#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;
// NOLINTNEXTLINE(bugprone-reserved-identifier): SDL_mixer's own name for its Mix_Music.
struct _Mix_Music;

namespace tricklet {

/// Plays through SDL_mixer. The library and the device are loaded and opened for the first sound; on a
/// machine without either nothing is heard and nothing fails, and a missing library is logged once. Effects
/// stay in memory once played. A tune is read from its file as it plays, one at a time: a second at once is
/// held in memory while it plays.
class MixerOutput final : public AudioOutput {
public:
    explicit MixerOutput(std::string library = "libSDL2_mixer-2.0.so.0");
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    void Play(int source, const Sound& sound, bool loop) override;
    void Stop(int source) override;
    void SetPaused(int source, bool paused) override;
    void SetVolume(int source, float volume) override;

    /// Until `Release`, what it is asked to do waits, in order, and neither the library nor the device is
    /// opened, so that the program's first frame need not wait for them.
    void Hold() { held_ = true; }
    /// Does what waited; a file that can't be decoded is logged.
    void Release();

private:
    enum class State { Unopened, Open, NoDevice };
    class Mixer;

    /// What a mixer channel is playing, or played last.
    struct Voice {
        int source = 0;
        std::shared_ptr<Mix_Chunk> samples;
    };

    /// The source that plays the tune read from its file, if any.
    struct Tune {
        int source = 0;
        std::shared_ptr<_Mix_Music> music;
    };

    bool Open();
    /// Whether it plays the sound as the one tune read from its file.
    bool PlayTune(int source, const Sound& sound, bool loop);
    std::shared_ptr<Mix_Chunk> Load(const Sound& sound);
    std::vector<int> ChannelsOf(int source) const;
    int LevelOf(int source) const;

    std::string library_;
    State state_ = State::Unopened;
    /// Declared before what it made, so that it goes last.
    std::unique_ptr<const Mixer> mixer_;
    std::map<int, Voice> voices_;
    /// Only of the sources that are turned down.
    std::map<int, float> volumes_;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> effects_;
    std::optional<Tune> tune_;
    bool held_ = false;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace tricklet
