#pragma once

#include <string>
#include <utility>

#include "framework/connector/KestrelConector.h"
#include "framework/panels/IPanelAdapt.h"
#include "modes/template/module/BuildConfig.h"

namespace tricklet::Modes {

namespace Kestrel_Const = Kestrel::Kestrel_Const;

/// A mode's link to the application. It turns the messages that arrive into signals, whose listeners
/// leave by themselves when they are destroyed.
class GlobalManager : public Object, public Kestrel::IMessageCall {
public:
    GlobalManager(const ModeConfig& config, BuildConfig& build) : config_(config), build_(build) {}

    /// Takes over the application's language, and starts listening.
    void Init();
    void Destory();

    /// With the mode's new language code.
    Signal<std::string> onLangCallbacks;
    Signal<> onTipsCallbacks;
    /// The application asks for the level at this list index.
    Signal<int> onLevelResets;
    Signal<> onGoHomes;
    /// A video was watched in the application's shop.
    Signal<int> onShopAdRewardCallbacks;

    void SendGoHome() { onGoHomes(); }
    void SendMessage(int messageID, const Kestrel::Args& values = {}) {
        Connector().SendMessage(messageID, values);
    }
    /// The mode's flag before a panel's or a placement's own name: "fool_skip_dialog".
    std::string Flagged(std::string_view name) const;
    void ReportPanelShown(std::string_view name, Kestrel::PanelLevel level);
    void ReportPanelHidden(std::string_view name, Kestrel::PanelLevel level);

    /// The player's tips.
    int GetHits() { return Connector().Invoke(Kestrel_Const::TIPS_GET).Get<int>(); }
    /// A negative count spends them.
    void AddHits(int count) { SendMessage(Kestrel_Const::TIPS_CHANGE, {count}); }
    /// The store that the game came from; empty when it is not known.
    std::string GetPlatform() {
        return Connector().Invoke(Kestrel_Const::GET_PLATFORM).Find<std::string>().value_or("");
    }
    bool CanSound() { return Connector().Sound(); }
    /// The back key went down in this step, and none of the application's panels took it.
    bool WasBackPressed();

    void ShowBanner() { Connector().ShowBanner(); }
    void HideBanner() { Connector().HideBanner(); }
    /// What must stay clear at the bottom and at the top of the screen, in canvas units.
    float GetBannerHeight();
    float GetSafeAreaTop();
    /// In screen pixels; 0 when there is no such card.
    float GetNativeADHeight(bool skipFlag) { return Connector().GetNativeADHeight(skipFlag); }
    void CtrlNativeAd(bool show, bool skipFlag) { Connector().CtrlNativeAd(show, skipFlag); }
    void ShowInterstitial(int levelIndex, Kestrel_Const::AdScene scene) {
        Connector().ShowInterstitialAds(levelIndex, scene);
    }

    void AddVideoStateListener(Callback<bool> onReady, bool invoke) {
        Connector().AddIncentiveListener(std::move(onReady), invoke);
    }
    void RemoveVideoStateListener(Ref<Object> owner) { Connector().RemoveIncentiveListener(owner); }
    void ShowVideo(Callback<bool> onResult, const std::string& placement) {
        Connector().ShowIncentiveVideo(std::move(onResult), {placement});
    }

    void OnMessageReceived(int messageID, const Kestrel::Args& objs) override;

private:
    static Kestrel::KestrelConector& Connector() { return Kestrel::KestrelConector::I(); }
    void SwitchLanguage(std::string_view langName);
    void OnLanguageChanged(const HostSDK::IConfigures& configures);

    const ModeConfig& config_;
    BuildConfig& build_;
};

}  // namespace tricklet::Modes
