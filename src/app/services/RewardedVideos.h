#pragma once

#include "engine/Callback.h"
#include "engine/Shared.h"
#include "sdk/bridge/HostAgent.h"

namespace tricklet {

/// The state behind `SDKManager`'s rewarded videos: the one that is playing, and whether another is ready.
class RewardedVideos : public Object {
public:
    static RewardedVideos& I() { return Shared<RewardedVideos>(); }

    void StartPolling();
    void Poll();
    void Show(Callback<bool> rewarded, const std::string& placement);
    bool HasVideo() const { return hasVideo_; }

    /// Raised just before `HasVideo` changes, with its new value.
    Signal<bool> IncentiveListener;

private:
    void SetHasVideo(bool ready);
    void OnAnswer(const std::optional<HostSDK::HostAgentAdsReturn>& answer);

    Callback<bool> incentiveCallBack_;
    std::shared_ptr<HostSDK::IHostAgentDisposable> incentiveDisposable_;
    /// None until polling has started.
    std::optional<int> stepsToPoll_;
    bool hasVideo_ = false;
};

}  // namespace tricklet
