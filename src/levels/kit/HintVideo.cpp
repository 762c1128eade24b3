#include "levels/kit/HintVideo.h"

#include "app/progress/UserDataManager.h"
#include "app/services/SDKManager.h"
#include "app/services/VideoOffer.h"
#include "level/LevelManager.h"

namespace tricklet {
namespace {

const VideoOffer kHintOffer{"ad_inlay"};

}  // namespace

void HintVideo::ReportShown() const { kHintOffer.ReportShown(); }

void HintVideo::Watch(Callback<> open) const {
    // Named now: by the end of the video another level may be playing.
    const auto earn = [name = LevelManager::I().CurrentLevelName(), token = token, open = std::move(open)] {
        SDKManager::AdjustEvent(token);
        UserDataManager::I().UpdateLvTipStatus(name, 1);
        open();
    };
    kHintOffer.Watch({&UserDataManager::I(), earn});
}

}  // namespace tricklet
