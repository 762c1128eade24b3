#include "platform/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/Log.h"

namespace tricklet {
namespace {

// The form in which the build makes the tunes, so that loading one converts nothing.
constexpr int kSampleRate = 22050, kSpeakers = 1;
/// 23 ms: a click is heard at once, and the mixer seldom wakes.
constexpr int kBufferSamples = 512;
constexpr int kChannels = 24;
constexpr Uint32 kLargestEffectBytes = 256 << 10;

void Ignore(const char*, int, const char*, int, const char*, ...) {}

/// Finding no sound card, ALSA prints eight alarming lines unless it is given somewhere else to send them.
void HushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // SDL has loaded the library if it is the one in use.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    if (void* setHandler = dlsym(alsa, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(Ignore);
    }
    dlclose(alsa);
}

}  // namespace

MixerOutput::~MixerOutput() {
    if (state_ != State::Open) return;
    voices_.clear();
    effects_.clear();
    tune_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::Play(int source, const Sound& sound, bool loop) {
    if (!Open()) return;
    if (PlayTune(source, sound, loop)) return;
    auto samples = Load(sound);
    const int channel = Mix_GroupAvailable(-1);
    // Among so many voices one more would not be missed.
    if (channel < 0) return;
    voices_[channel] = {source, samples};
    Mix_Volume(channel, LevelOf(source));
    Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
}

void MixerOutput::Stop(int source) {
    for (const int channel : ChannelsOf(source)) {
        Mix_HaltChannel(channel);
        voices_.erase(channel);
    }
    if (tune_ && tune_->source == source) {
        Mix_HaltMusic();
        tune_.reset();
    }
}

void MixerOutput::SetPaused(int source, bool paused) {
    for (const int channel : ChannelsOf(source)) paused ? Mix_Pause(channel) : Mix_Resume(channel);
    if (tune_ && tune_->source == source) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MixerOutput::SetVolume(int source, float volume) {
    volumes_.erase(source);
    if (volume < 1) volumes_[source] = volume;
    for (const int channel : ChannelsOf(source)) Mix_Volume(channel, LevelOf(source));
    if (tune_ && tune_->source == source) Mix_VolumeMusic(LevelOf(source));
}

bool MixerOutput::PlayTune(int source, const Sound& sound, bool loop) {
    // The mixer has one stream, and gives it the same volumes and the same mixing as its channels.
    std::error_code unknown;
    const auto bytes = std::filesystem::file_size(sound.File(), unknown);
    if (unknown || bytes <= kLargestEffectBytes) return false;
    if (tune_ && tune_->source != source && Mix_PlayingMusic()) return false;
    std::shared_ptr<Mix_Music> music(
        Mix_LoadMUSType_RW(SDL_RWFromFile(sound.File().c_str(), "rb"), MUS_WAV, 1), Mix_FreeMusic);
    if (!music) throw Error("{}: {}", sound.File().string(), Mix_GetError());
    Mix_HaltMusic();
    tune_ = {source, music};
    Mix_VolumeMusic(LevelOf(source));
    if (Mix_PlayMusic(music.get(), loop ? -1 : 0) != 0) {
        tune_.reset();
        throw Error("{}: {}", sound.File().string(), Mix_GetError());
    }
    return true;
}

bool MixerOutput::Open() {
    if (state_ != State::Unopened) return state_ == State::Open;
    state_ = State::NoDevice;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    HushAlsa();
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    state_ = State::Open;
    return true;
}

std::shared_ptr<Mix_Chunk> MixerOutput::Load(const Sound& sound) {
    if (const auto known = effects_.find(sound.File()); known != effects_.end()) return known->second;
    std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV(sound.File().c_str()), Mix_FreeChunk);
    if (!samples) throw Error("{}: {}", sound.File().string(), Mix_GetError());
    if (samples->alen <= kLargestEffectBytes) effects_[sound.File()] = samples;
    return samples;
}

std::vector<int> MixerOutput::ChannelsOf(int source) const {
    std::vector<int> channels;
    for (const auto& [channel, voice] : voices_) {
        if (voice.source == source) channels.push_back(channel);
    }
    return channels;
}

int MixerOutput::LevelOf(int source) const {
    const auto volume = volumes_.find(source);
    return volume == volumes_.end() ? MIX_MAX_VOLUME
                                    : static_cast<int>(std::lround(volume->second * MIX_MAX_VOLUME));
}

}  // namespace tricklet
