/*
 * Turns addresses into checked WAV files and forwards playback to the engine's audio output under
 * a number per source. Current sound, volume and mute are kept in the source, so they stay correct
 * when there is no output.
 */
#include "engine/Audio.h"

#include <fstream>

#include "engine/Engine.h"
#include "engine/assets/Content.h"

namespace tricklet {

namespace {

struct SourceCount {
    int made = 0;
};

// A short or unreadable file leaves zero bytes in the header, so the test fails; bytes 4 to 7 are
// ignored.
bool StartsLikeWav(const std::filesystem::path& file) {
    std::string header(12, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), std::ssize(header));
    return header.starts_with("RIFF") && header.ends_with("WAVE");
}

}  // namespace

Sound Sound::Load(std::string_view address) {
    const std::string full = std::string(address) + (address.ends_with(".wav") ? "" : ".wav");
    const auto file = Content::Find(full);
    if (!file) throw Error("there is no sound \"{}\"", full);
    if (!StartsLikeWav(*file)) throw Error("{}: not a WAV file", full);
    Sound sound;
    sound.file_ = *file;
    return sound;
}

void Read(const FieldValue& value, Sound& out) {
    const std::string address = value.Address();
    try {
        out = Sound::Load(address);
    } catch (const Error& error) {
        value.Fail(error.what());
    }
}

// The counter only grows, so sources sharing it never get the same number.
AudioSource::AudioSource() : output_(Engine::I().Setup().audio), id_(Shared<SourceCount>().made++) {}
AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play(const Sound& sound, bool loop) {
    Stop();
    // Set after `Stop`, which clears it.
    current_ = sound;
    // Starts even when muted, so a loop can be heard after unmuting; `PlayOneShot` drops its sound
    // instead.
    if (output_ && sound) Guarded([&] { output_->Play(id_, sound, loop); });
}

void AudioSource::PlayOneShot(const Sound& sound) {
    if (output_ && sound && !muted_) Guarded([&] { output_->Play(id_, sound, false); });
}

void AudioSource::Stop() {
    current_ = {};
    if (output_) output_->Stop(id_);
}

void AudioSource::SetPaused(bool paused) {
    if (output_) output_->SetPaused(id_, paused);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (output_) output_->SetVolume(id_, muted_ ? 0 : volume_);
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    // Sends 0 or the remembered volume, which muting leaves unchanged.
    SetVolume(volume_);
}

}  // namespace tricklet
