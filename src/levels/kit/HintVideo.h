#pragma once

#include <string>

#include "engine/Callback.h"

namespace tricklet {

/// A button in a level that gives the level's hint for a rewarded video.
struct HintVideo {
    /// What analytics call the level's button.
    std::string token;

    /// For the level's `Start`: the offer has been seen.
    void ReportShown() const;
    /// Plays the video. Seen to the end, it unlocks the hint of the level that asked, even if the player has
    /// left it by then, and calls `open`, which ends with its owner, to show the hint.
    void Watch(Callback<> open) const;
};

}  // namespace tricklet
