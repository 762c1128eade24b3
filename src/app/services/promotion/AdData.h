#pragma once

#include <string>

#include "app/services/promotion/AdInfoConfig.h"
#include "app/text/LanEnum.h"

namespace tricklet {

/// What one promotion card shows.
struct AdData {
    /// Its place in the list.
    int index = 0;
    /// Of the title and the description, and of the whole card, in canvas units.
    float textWidth = 0, adImgWidth = 0;
    std::string title, desc, logoUrl, bannerUrl, videoUrl, appid;

    static AdData For(const AdInfoModel& app, int index, float canvasWidth, LanEnum language);
};

}  // namespace tricklet
