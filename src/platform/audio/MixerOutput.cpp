#include "platform/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/Log.h"
#include "platform/LoadedLibrary.h"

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

/// SDL_mixer, loaded when the first sound plays rather than with the program: its decoders bring a score of
/// libraries of their own (a synthesiser with its sound servers, readline, OpenMP, MOD and Opus), which each
/// start would load and run the constructors of, and all before the first frame. Only these entry points are
/// used.
class MixerOutput::Mixer {
    // Made first, as the entry points are taken from it.
    LoadedLibrary library_;
    template <class Function>
    using Entry = LoadedLibrary::Entry<Function>;

public:
    /// Throws when the library, or one of its entry points, is missing.
    explicit Mixer(const std::string& file) : library_(file, "the sound library") {}

    Entry<decltype(&Mix_OpenAudioDevice)> openAudioDevice{library_, "Mix_OpenAudioDevice"};
    Entry<decltype(&Mix_CloseAudio)> closeAudio{library_, "Mix_CloseAudio"};
    Entry<decltype(&Mix_AllocateChannels)> allocateChannels{library_, "Mix_AllocateChannels"};
    Entry<decltype(&Mix_GroupAvailable)> groupAvailable{library_, "Mix_GroupAvailable"};
    Entry<decltype(&Mix_LoadWAV)> loadWav{library_, "Mix_LoadWAV"};
    Entry<decltype(&Mix_FreeChunk)> freeChunk{library_, "Mix_FreeChunk"};
    Entry<decltype(&Mix_PlayChannel)> playChannel{library_, "Mix_PlayChannel"};
    Entry<decltype(&Mix_HaltChannel)> haltChannel{library_, "Mix_HaltChannel"};
    Entry<decltype(&Mix_Pause)> pause{library_, "Mix_Pause"};
    Entry<decltype(&Mix_Resume)> resume{library_, "Mix_Resume"};
    Entry<decltype(&Mix_Volume)> volume{library_, "Mix_Volume"};
    Entry<decltype(&Mix_LoadMUSType_RW)> loadMusTypeRw{library_, "Mix_LoadMUSType_RW"};
    Entry<decltype(&Mix_FreeMusic)> freeMusic{library_, "Mix_FreeMusic"};
    Entry<decltype(&Mix_PlayMusic)> playMusic{library_, "Mix_PlayMusic"};
    Entry<decltype(&Mix_HaltMusic)> haltMusic{library_, "Mix_HaltMusic"};
    Entry<decltype(&Mix_PlayingMusic)> playingMusic{library_, "Mix_PlayingMusic"};
    Entry<decltype(&Mix_PauseMusic)> pauseMusic{library_, "Mix_PauseMusic"};
    Entry<decltype(&Mix_ResumeMusic)> resumeMusic{library_, "Mix_ResumeMusic"};
    Entry<decltype(&Mix_VolumeMusic)> volumeMusic{library_, "Mix_VolumeMusic"};
};

MixerOutput::MixerOutput(std::string library) : library_(std::move(library)) {}

MixerOutput::~MixerOutput() {
    if (state_ != State::Open) return;
    voices_.clear();
    effects_.clear();
    tune_.reset();
    mixer_->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::Play(int source, const Sound& sound, bool loop) {
    if (held_) return waiting_.push_back([this, source, sound, loop] { Play(source, sound, loop); });
    if (!Open()) return;
    if (PlayTune(source, sound, loop)) return;
    auto samples = Load(sound);
    const int channel = mixer_->groupAvailable(-1);
    // Among so many voices one more would not be missed.
    if (channel < 0) return;
    voices_[channel] = {source, samples};
    mixer_->volume(channel, LevelOf(source));
    mixer_->playChannel(channel, samples.get(), loop ? -1 : 0);
}

void MixerOutput::Stop(int source) {
    if (held_) return waiting_.push_back([this, source] { Stop(source); });
    for (const int channel : ChannelsOf(source)) {
        mixer_->haltChannel(channel);
        voices_.erase(channel);
    }
    if (tune_ && tune_->source == source) {
        mixer_->haltMusic();
        tune_.reset();
    }
}

void MixerOutput::SetPaused(int source, bool paused) {
    if (held_) return waiting_.push_back([this, source, paused] { SetPaused(source, paused); });
    for (const int channel : ChannelsOf(source)) paused ? mixer_->pause(channel) : mixer_->resume(channel);
    if (tune_ && tune_->source == source) paused ? mixer_->pauseMusic() : mixer_->resumeMusic();
}

void MixerOutput::SetVolume(int source, float volume) {
    if (held_) return waiting_.push_back([this, source, volume] { SetVolume(source, volume); });
    volumes_.erase(source);
    if (volume < 1) volumes_[source] = volume;
    for (const int channel : ChannelsOf(source)) mixer_->volume(channel, LevelOf(source));
    if (tune_ && tune_->source == source) mixer_->volumeMusic(LevelOf(source));
}

void MixerOutput::Release() {
    if (!std::exchange(held_, false)) return;
    for (const auto& call : std::exchange(waiting_, {})) Guarded(call);
}

bool MixerOutput::PlayTune(int source, const Sound& sound, bool loop) {
    // The mixer has one stream, and gives it the same volumes and the same mixing as its channels.
    std::error_code unknown;
    const auto bytes = std::filesystem::file_size(sound.File(), unknown);
    if (unknown || bytes <= kLargestEffectBytes) return false;
    if (tune_ && tune_->source != source && mixer_->playingMusic()) return false;
    std::shared_ptr<Mix_Music> music(
        mixer_->loadMusTypeRw(SDL_RWFromFile(sound.File().c_str(), "rb"), MUS_WAV, 1), mixer_->freeMusic);
    if (!music) throw Error("{}: {}", sound.File().string(), Mix_GetError());
    mixer_->haltMusic();
    tune_ = {source, music};
    mixer_->volumeMusic(LevelOf(source));
    if (mixer_->playMusic(music.get(), loop ? -1 : 0) != 0) {
        tune_.reset();
        throw Error("{}: {}", sound.File().string(), Mix_GetError());
    }
    return true;
}

bool MixerOutput::Open() {
    if (state_ != State::Unopened) return state_ == State::Open;
    state_ = State::NoDevice;
    try {
        mixer_ = std::make_unique<const Mixer>(library_);
    } catch (const Error& error) {
        Log::Warning("{}; the game plays no sound", error.what());
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    HushAlsa();
    if (mixer_->openAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    mixer_->allocateChannels(kChannels);
    state_ = State::Open;
    return true;
}

std::shared_ptr<Mix_Chunk> MixerOutput::Load(const Sound& sound) {
    if (const auto known = effects_.find(sound.File()); known != effects_.end()) return known->second;
    std::shared_ptr<Mix_Chunk> samples(mixer_->loadWav(sound.File().c_str()), mixer_->freeChunk);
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
