#pragma once

#include <string>

#include "engine/Callback.h"

namespace tricklet {

/// A place where something can be had for watching a video.
struct VideoOffer {
    /// What analytics call it.
    std::string placement;

    void ReportShown() const;
    /// Plays a video if one is ready, and calls `watched` if the player sees it to the end.
    void Watch(Callback<> watched) const;
};

}  // namespace tricklet
