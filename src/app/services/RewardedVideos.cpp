/*
 * Plays rewarded videos through the native side and tells listeners when one becomes ready or
 * stops being so. Poll asks at intervals until a video is ready, Show stores the callback and
 * starts the video, and OnAnswer rewards a success and asks again. The ready flag changes only in
 * SetHasVideo, which is what keeps the listeners informed.
 */
#include "app/services/RewardedVideos.h"

#include "app/progress/ProfitManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "engine/Time.h"
#include "framework/panels/UIPanelManager.h"
#include "framework/storage/JsonUtils.h"

namespace tricklet {
namespace {

namespace HostAgent = HostSDK::HostAgent;

constexpr int kPollSteps = Time::kStepsPerSecond;

struct Offer : HostSDK::DepathDataIncentiveAd {
    void Bind(Kestrel::JsonFields& f) { f("ID", ID)("ready", ready); }
};

void CountView() {
    SDKManager::AdjustEvent("vidall");
    ProfitData& wallet = ProfitManager::I().GetProfitData();
    const int views = wallet.IncentiveCount() + 1;
    wallet.SetIncentiveCount(views);
    // Besides "vidall", view 8 sends "vid008", view 24 only "vid006", view 40 only "vid010", and
    // view 30 both "vid010" and "vid006".
    if (views % 8 == 0 && views % 3 != 0 && views % 5 != 0) SDKManager::AdjustEvent("vid008");
    if (views % 10 == 0) SDKManager::AdjustEvent("vid010");
    if (views % 6 == 0) SDKManager::AdjustEvent("vid006");
}

}  // namespace

void RewardedVideos::StartPolling() {
    SetHasVideo(false);
    IncentiveListener.Clear();
    // Zero lets the first Poll that has a listener ask at once, since the count then drops to -1.
    stepsToPoll_ = 0;
}

void RewardedVideos::Poll() {
    // The count is lowered in the last condition, so it stands still while a video is ready or
    // nobody listens.
    if (!stepsToPoll_ || hasVideo_ || !IncentiveListener.HasListeners() || --*stepsToPoll_ > 0) return;
    stepsToPoll_ = kPollSteps;
    SetHasVideo(HostAgent::HasIncentiveVideo());
}

void RewardedVideos::Show(Callback<bool> rewarded, const std::string& placement) {
    if (!HostAgent::HasIncentiveVideo()) {
        // The likeliest reason is that a video is playing, so its callback must stay.
        Kestrel::UIPanelManager::I().ShowPanel("TipsPanel", {GameText("adnotready")});
        HostAgent::SendMessage(HostSDK::NativeKey::kVideoNotReady, 0);
        return;
    }
    incentiveCallBack_ = std::move(rewarded);
    SetHasVideo(false);
    if (incentiveDisposable_) incentiveDisposable_->Dispose();
    const std::string offer = Kestrel::JsonUtils::ToJson(Offer{{placement, hasVideo_}});
    incentiveDisposable_ = HostAgent::ShowIncentiveVideo({this, &RewardedVideos::OnAnswer}, offer);
    if (stepsToPoll_) stepsToPoll_ = kPollSteps;
}

void RewardedVideos::SetHasVideo(bool ready) {
    if (ready == hasVideo_) return;
    // A listener that calls HasVideo here still reads the old value, so it must go by its
    // argument.
    IncentiveListener(ready);
    hasVideo_ = ready;
}

// On an answer other than success, or on none, the callback is not called and only the ready flag
// is refreshed.
void RewardedVideos::OnAnswer(const std::optional<HostSDK::HostAgentAdsReturn>& answer) {
    if (answer && answer->Status == HostSDK::AdsStatus::Successful) {
        incentiveCallBack_(true);
        CountView();
    }
    SetHasVideo(HostAgent::HasIncentiveVideo());
}

}  // namespace tricklet
