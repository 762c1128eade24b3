/*
 * Builds the data of one promotion card from an app's record, choosing the texts by language and
 * working out the widths from the canvas.
 */
#include "app/services/promotion/AdData.h"

namespace tricklet {

AdData AdData::For(const AdInfoModel& app, int index, float canvasWidth, LanEnum language) {
    constexpr float kMargins = 64;
    constexpr float kLogoAndButton = 520;
    // cn takes the `_cn` texts, hant and tw take the `_zh` ones, and every other language takes
    // the plain fields.
    const bool simplified = language == LanEnum::cn;
    const bool traditional = language == LanEnum::hant || language == LanEnum::tw;
    // On a canvas 1080 wide the card gets 1016 and its texts 496.
    return {.index = index,
            .textWidth = canvasWidth - kMargins - kLogoAndButton,
            .adImgWidth = canvasWidth - kMargins,
            .title = simplified    ? app.title_cn
                     : traditional ? app.title_zh
                                   : app.title,
            .desc = simplified    ? app.sdesc_cn
                    : traditional ? app.sdesc_zh
                                  : app.sdesc,
            .logoUrl = app.img,
            .bannerUrl = app.banner,
            .videoUrl = app.video,
            .appid = app.pck};
}

}  // namespace tricklet
