#pragma once

#include <string>

namespace tricklet::Spotwise {

/// The mode's sound effects, on two sources of its own: one for the clap, one for everything else.
namespace SWAudioManager {

// Clips that level scripts play, by the names they have in the mode's sound folder.
inline constexpr const char* CAT_PLAY = "猫玩耍";
inline constexpr const char* PRINCESS_SINGING = "公主唱歌";
inline constexpr const char* EAT_APPLE = "吃苹果";
inline constexpr const char* BALLOON_BOOM = "气球爆炸";

/// Makes the sources and asks for the clips.
void InitSource();
/// Plays nothing before the clips are there, with sound effects off, or for a clip it lacks.
void PlayOnce(const std::string& clipName);
/// Loops the clip on the effect source.
void PlayContinue(const std::string& clipName);
void StopContinue();
void PlayBtnClick();
void PlayTrue();
void PlayFalse();
void PlayWinClap();
/// Fades the clap out over a second.
void ClapRingDown();
/// Destroys the sources.
void Release();

}  // namespace SWAudioManager

}  // namespace tricklet::Spotwise
