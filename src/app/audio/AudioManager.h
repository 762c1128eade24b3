#pragma once

#include <string_view>
#include <vector>

#include "app/LevelType.h"
#include "engine/Callback.h"

namespace tricklet {
class Sound;
}

/// The game's music and effects, and the player's three switches. Clips go by their file's name.
namespace tricklet::AudioManager {

/// Loads the clips of "CommonAudio", starts the music, then calls `action`.
void Init(Callback<> action);
/// A name that is already known keeps its clip.
void LoadClips(const std::vector<Sound>& clips);

// Music

/// Switches to the mode's music, unless it is the current one. Before the clips are ready, the last
/// request is remembered for `BGMStart`.
void ChangeBgm(LevelType type);
void BGMStart();
/// Plays or stops the selected clip, whatever the setting; while music is off it is muted.
void BGMCtrl(bool play);
/// The same, selecting the current mode's clip first.
void PlayBgAudio(bool open);
/// Selects a clip without starting it.
void PlayBgm(std::string_view clipName);
void MuteAudio(bool mute);

// Effects. All are silent while sound is off.

void PlayOnce(std::string_view clipName);
/// An effect that is no common clip, such as a level's own.
void PlayOnce(const Sound& sound);
inline void PlayBtnClick() { PlayOnce("btn_click"); }
inline void PlayAddKey() { PlayOnce("tips_add"); }
inline void PlayDeKey() { PlayOnce("tips_reduce"); }
inline void PlayBell() { PlayOnce("xmas_bell"); }
inline void PlayTrue() { PlayOnce("result_true"); }
inline void PlayFalse() { PlayOnce("result_false"); }
void PlayWinClap();
/// Fades the applause out over a second.
void ClapRingDown();

// Settings

bool CanMusic();
bool CanSound();
bool CanShock();
/// Each flips its setting, as the player's tap does.
void UpdateBg();
void UpdateSoundEffect();
void UpdateShock();

}  // namespace tricklet::AudioManager
