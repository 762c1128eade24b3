/*
 * Keeps the tip button's look in step with whether a video is ready, and pays out a tip for
 * watching one. InitStyle starts listening and OnHide stops it, so the two belong together.
 * TipOffer leads from the video to ChangeTips, which credits and reports the amount.
 */
#include "level/panels/GetTipBtn.h"

#include "app/progress/ProfitManager.h"
#include "app/services/SDKManager.h"
#include "app/services/VideoOffer.h"
#include "engine/draw/Image.h"
#include "framework/connector/KestrelConector.h"
#include "level/help/HelperManager.h"

namespace tricklet {

TRICKLET_COMPONENT(GetTipBtn);

void GetTipBtn::Bind(Fields& f) { f("keyBgImg", keyBgImg_)("waitText", waitText_)("keyStyle3", keyStyle3_); }

void GetTipBtn::InitStyle() {
    Kestrel::KestrelConector::I().AddIncentiveListener({this, &GetTipBtn::UpdateAdStatus}, true);
}

void GetTipBtn::OnHide() { Kestrel::KestrelConector::I().RemoveIncentiveListener(this); }

void GetTipBtn::UpdateAdStatus(bool ready) {
    const HelperManager& style = HelperManager::I();
    keyBgImg_->SetColor(ready ? style.freeBtnActiveCol() : style.freeBtnDisActCol());
    keyStyle3_->SetActive(ready);
    waitText_->SetActive(!ready);
}

void TipOffer::ReportShown() const { VideoOffer{placement}.ReportShown(); }

void TipOffer::Take(Callback<> paid) const {
    // The callback holds its own copy of the offer, since the video may end after this object is
    // gone.
    const auto pay = [offer = *this, paid = std::move(paid)] {
        SDKManager::AdjustEvent(offer.rewardToken);
        ChangeTips(1, offer.placement);
        // Runs last, so the caller finds the tip already credited.
        paid();
    };
    VideoOffer{placement}.Watch({&ProfitManager::I(), pay});
}

void ChangeTips(int amount, const std::string& reason) {
    ProfitManager::I().Reward(amount);
    SDKManager::OnEventPX_Profit(amount, reason, 0);
}

}  // namespace tricklet
