#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Fields.h"

namespace tricklet {

/// An effect or a tune. As a field it is an address.
class Sound {
public:
    Sound() = default;
    /// The address may leave out ".wav". Throws when the file is missing or is no WAV file.
    static Sound Load(std::string_view address);

    explicit operator bool() const { return !file_.empty(); }
    /// The file's name without folder and extension.
    std::string Name() const { return file_.stem().string(); }
    const std::filesystem::path& File() const { return file_; }
    bool operator==(const Sound&) const = default;

private:
    std::filesystem::path file_;
};

void Read(const FieldValue& value, Sound& out);

/// The machine's loudspeaker. Each source has its own voices, named by a number.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Adds a voice to the source. Throws when the file can't be decoded.
    virtual void Play(int source, const Sound& sound, bool loop) = 0;
    virtual void Stop(int source) = 0;
    virtual void SetPaused(int source, bool paused) = 0;
    /// From 0 to 1, for the source's present and later voices.
    virtual void SetVolume(int source, float volume) = 0;
};

/// Something that plays sounds, and falls silent when it is destroyed. Without an audio device it
/// keeps its state and makes no noise. Playing an empty `Sound` does nothing.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Replaces whatever is playing.
    void Play(const Sound& sound, bool loop = false);
    /// Plays on top of it.
    void PlayOneShot(const Sound& sound);
    void Stop();
    void SetPaused(bool paused);
    /// What `Play` started, until `Stop`.
    const Sound& Current() const { return current_; }

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);

private:
    AudioOutput* output_;
    int id_;
    Sound current_;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace tricklet
