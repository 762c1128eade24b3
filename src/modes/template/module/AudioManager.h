#pragma once

#include "engine/Audio.h"

namespace tricklet::Modes {

/// A mode's own sounds. The application plays its tune.
class AudioManager {
public:
    /// Over whatever is sounding.
    void PlaySound(const Sound& clip) {
        if (canPlaySound_) soundPlayer_.PlayOneShot(clip);
    }
    void StopSound() { soundPlayer_.Stop(); }
    void FixPlaySoundState(bool canPlay) {
        canPlaySound_ = canPlay;
        if (!canPlay) StopSound();
    }
    void Click() { PlaySound(click); }
    void ShowDialog() { PlaySound(dialog_show); }

    /// Loops, in place of the mode's earlier music.
    void PlayMusic(const Sound& clip) {
        if (canPlayMusic_) musicPlayer_.Play(clip, true);
    }
    void StopMusic() { musicPlayer_.Stop(); }
    void FixPlayMusicState(bool canPlay) {
        canPlayMusic_ = canPlay;
        if (!canPlay) StopMusic();
    }

    /// From the home list's template.
    Sound click, dialog_show;

private:
    AudioSource musicPlayer_, soundPlayer_;
    bool canPlaySound_ = true, canPlayMusic_ = true;
};

}  // namespace tricklet::Modes
