/*
 * Keeps one shared set of players and loaded clips. Selecting music and playing it are separate
 * steps: `PlayBgm` selects, `BGMCtrl` starts or stops, and `ChangeBgm` does both when the mode
 * changes. Until the clips that `Init` asks for have arrived, a mode's music is only remembered
 * and effects asked for by name are dropped. The switches are read from the store at each use, so
 * a change takes effect at the next call.
 */
#include "app/audio/AudioManager.h"

#include <map>

#include "app/audio/SettingData.h"
#include "app/services/SDKManager.h"
#include "app/util/Utils.h"
#include "engine/Audio.h"
#include "engine/motion/Tween.h"
#include "framework/connector/KestrelConector.h"
#include "framework/loading/AddressablesUtils.h"

namespace tricklet::AudioManager {
namespace {

using namespace Kestrel::Kestrel_Const;
using Kestrel::AddressablesUtils;
using Kestrel::KestrelConector;

constexpr int kAssetGroup = 0;
constexpr float kClapFadeSeconds = 1;

struct Players : Object {
    static Players& I() { return Shared<Players>(); }

    /// Empty for a name that is not loaded.
    Sound Clip(std::string_view name) const {
        const auto found = clips.find(name);
        return found != clips.end() ? found->second : Sound();
    }

    AudioSource music, clap, effects;
    // `std::less<>` lets `Clip` search with a `string_view` without building a string.
    std::map<std::string, Sound, std::less<>> clips;
    // Survives a stop, so `BGMCtrl(true)` can start the same clip again.
    Sound selectedMusic;
    Tween clapFade;
    /// The mode whose music is selected, and the one asked for while the clips were loading.
    std::optional<LevelType> curBgmType;
    LevelType startBgm = LevelType::normal;
    bool ready = false;
};

void ReportSwitch(const char* button) {
    SDKManager::OnEventPX_Array({{PX_event_name, PX_button_click}, {PX_button_id, button}});
}

}  // namespace

void Init(Callback<> action) {
    Players& players = Players::I();
    players.ready = false;
    // Forgetting the mode makes the first `ChangeBgm` after loading count as a change, even when
    // `Init` runs again. The call below only fills `startBgm`, as `ready` is false.
    players.curBgmType.reset();
    MuteAudio(!CanMusic());
    ChangeBgm(LevelType::normal);

    const auto loaded = [action = std::move(action)] {
        // Must come before `BGMStart`, or `ChangeBgm` would just remember the mode again and no
        // music would start.
        Players::I().ready = true;
        BGMStart();
        action();
    };
    // The clips must be in the map before `loaded` runs, or there would be no music to select.
    AddressablesUtils::LoadAssetsAsync<Sound>(kAssetGroup, "CommonAudio", {&players, LoadClips});
    AddressablesUtils::AddLoadedCall({&players, loaded});
    AddressablesUtils::LoadingInvoke();
}

void LoadClips(const std::vector<Sound>& clips) {
    for (const Sound& clip : clips) Players::I().clips.try_emplace(clip.Name(), clip);
}

void ChangeBgm(LevelType type) {
    Players& players = Players::I();
    if (!players.ready) {
        // The exchange records the new mode and compares the old one; none counts as different.
        players.startBgm = type;
    } else if (std::exchange(players.curBgmType, type) != type) {
        PlayBgm(InfoOf(type).music);
        // With music off the clip is selected but not started. `UpdateBg` starts it once the
        // player turns music on.
        if (CanMusic()) BGMCtrl(true);
    }
}

void BGMStart() { ChangeBgm(Players::I().startBgm); }

void BGMCtrl(bool play) {
    Players& players = Players::I();
    play ? players.music.Play(players.selectedMusic, true) : players.music.Stop();
}

void PlayBgAudio(bool open) {
    if (open) PlayBgm(InfoOf(Players::I().curBgmType.value_or(LevelType::normal)).music);
    BGMCtrl(open);
}

void PlayBgm(std::string_view clipName) {
    // An unknown name gives an empty clip, which leaves the earlier selection in place.
    if (const Sound clip = Players::I().Clip(clipName)) Players::I().selectedMusic = clip;
}

void MuteAudio(bool mute) { Players::I().music.SetMuted(mute); }

void PlayOnce(std::string_view clipName) {
    if (Players::I().ready) PlayOnce(Players::I().Clip(clipName));
}

void PlayOnce(const Sound& sound) {
    if (CanSound()) Players::I().effects.PlayOneShot(sound);
}

void PlayWinClap() {
    if (!CanSound()) return;
    Players& players = Players::I();
    // A fade that is still running would go on lowering the volume of the new applause.
    players.clapFade.Kill();
    players.clap.SetVolume(1);
    players.clap.Play(players.Clip("clap"));
}

void ClapRingDown() {
    Players& players = Players::I();
    players.clapFade.Kill();
    // From where it is, so that a second call can't bring faded applause back.
    const auto setVolume = [&players](float volume) { players.clap.SetVolume(volume); };
    players.clapFade =
        players.AnimateValue(players.clap.Volume(), 0, kClapFadeSeconds, setVolume).SetEase(Ease::Linear);
}

bool CanMusic() { return SettingData::Bgm(); }
bool CanSound() { return SettingData::Sound(); }
bool CanShock() { return SettingData::Shock(); }

void UpdateBg() {
    ReportSwitch("music");
    // Worked out before `SetBgm`, because `CanMusic` reads the stored switch. `PlayBgAudio`
    // doesn't look at the setting, so it can run before the save.
    const bool on = !CanMusic();
    PlayBgAudio(on);
    MuteAudio(!on);
    SettingData::SetBgm(on);
    KestrelConector::I().SendMessage(SUBMODULE_BGM_CTRL, {on});
}

void UpdateSoundEffect() {
    ReportSwitch("se");
    SettingData::SetSound(!CanSound());
    // Read again after the save, so the message carries the new state.
    KestrelConector::I().SendMessage(SUBMODULE_SOUND_CTRL, {CanSound()});
}

void UpdateShock() {
    ReportSwitch("shock");
    SettingData::SetShock(!CanShock());
    Utils::Vibrate();
}

}  // namespace tricklet::AudioManager
