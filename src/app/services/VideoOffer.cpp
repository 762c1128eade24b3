/*
 * Reports a video offer to analytics and plays its video through SDKManager.
 */
#include "app/services/VideoOffer.h"

#include "app/services/SDKManager.h"

namespace tricklet {
namespace {

constexpr int kShown = 1, kClicked = 2;

}  // namespace

void VideoOffer::ReportShown() const { SDKManager::OnEvent_Depth_IncentiveAD(kShown, placement); }

void VideoOffer::Watch(Callback<> watched) const {
    // This must come first: starting a video clears HasVideo, which the report includes.
    SDKManager::OnEvent_Depth_IncentiveAD(kClicked, placement);
    const Ref<Object> owner = watched.Owner();
    // The bool can be dropped, since the callback is only ever called with true.
    SDKManager::ShowIncentiveVideo({owner, [watched = std::move(watched)](bool) { watched(); }}, placement);
}

}  // namespace tricklet
