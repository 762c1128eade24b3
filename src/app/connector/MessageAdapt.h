/*
 * Declares the one object through which modules ask for the game's settings, ads, analytics and
 * messages without knowing its managers. Most members pass straight through; the listeners for
 * numbered messages are kept here, while language and video callbacks are held by the services
 * behind them.
 */
#pragma once

#include <vector>

#include "framework/connector/IMessageAdapt.h"

namespace tricklet {

/// The game's side of the connector, through which the themed modules reach it.
class MessageAdapt : public Kestrel::IMessageAdapt {
public:
    bool CanEscape() override;
    bool Sound() override;
    bool BGM() override;
    Ref<Component> Mono() override;
    HostSDK::SystemLanguageExtend CurLanguage() override;
    void RegisterLanguageChanged(Callback<const HostSDK::IConfigures&> callback) override;
    // Removal goes by owner, so a callback has to carry the owner that is later passed here.
    void UnRegisterLanguageChanged(Ref<Object> owner) override;

    // A second listener of the same class takes the place of the first.
    void RegisterMessageListerner(Kestrel::MessageListener listener) override;
    void UnRegisterMessageListerner(Kestrel::MessageListener listener) override;
    // Asks the game and does not reach the listeners, unlike SendMessage.
    Kestrel::Arg Invoke(int messageID, const Kestrel::Args& objs) override;
    void SendMessage(int messageID, const Kestrel::Args& objs) override;
    // Showing and hiding a panel by name has no effect through this adapter.
    void ShowPanel(const std::string&) override {}
    void HidePanel(const std::string&) override {}

    void ShowBanner() override;
    void HideBanner() override;
    float GetBannerHeight() override;
    void IncentiveLoadingEvent(const std::string& value) override;
    void AddIncentiveListener(Callback<bool> callback, bool invoke) override;
    void RemoveIncentiveListener(Ref<Object> owner) override;
    void InvokeIncentiveListener() override;
    void ClearIncentiveListener() override;
    void ShowIncentiveVideo(Callback<bool> callback, const Kestrel::Args& objs) override;
    void ShowInterstitialAds(int curLevel, int scene) override;
    // Always 0, so a module that reserves room by this height reserves none.
    float GetNativeADHeight(bool /*skipFlag*/) override { return 0; }
    void CtrlNativeAd(bool value, bool skipFlag) override;

    void OnEventPX_Array(const Kestrel::EventValues& values) override;
    void OnEventPX_Array_Property(const Kestrel::EventValues& values) override;
    void Adjust(const std::string& value) override;

private:
    /// One of each class, in the order they registered.
    std::vector<Kestrel::MessageListener> messageCallPair_;
};

}  // namespace tricklet
