/*
 * Joins modules to the application through one shared object. The application's side is installed
 * with `Init`, and calls to the `IMessageAdapt` methods are passed on to it with their arguments
 * and results unchanged. Panel sources take the other direction: a module registers one under its
 * type, and panels are looked up there without the application's side, so that part works before
 * `Init` too.
 */
#pragma once

#include <map>
#include <memory>

#include "engine/assets/Template.h"
#include "framework/Manager.h"
#include "framework/connector/IMessageAdapt.h"
#include "framework/connector/Kestrel_Const.h"

namespace tricklet::Kestrel {

/// Where a module's panels come from.
class IPanelExtend {
public:
    virtual ~IPanelExtend() = default;
    /// Empty for an unknown name.
    virtual Template GetPanelObject(const std::string& panelName) = 0;
    /// The source is being removed.
    virtual void Clear() = 0;
};

/// The one channel between a module and the application, which a module never calls directly.
class KestrelConector : public Manager, public IMessageAdapt {
public:
    static KestrelConector& I() { return Shared<KestrelConector>(); }
    /// Installs the application's side, which is borrowed for as long as the connector is used.
    static void Init(IMessageAdapt& adapt) { I().adapt_ = &adapt; }

    /// Replaces the module's earlier source.
    void AddPanelExtend(int type, std::shared_ptr<IPanelExtend> extend);
    // Also calls `Clear` on the source; a type without one is ignored. `AddPanelExtend` drops an
    // earlier source without that call.
    void RemovePanelExtend(int type);
    /// Empty when the module has no source.
    Template GetPanelObject(int type, const std::string& panelName);

    // The rest goes straight to the application, and throws before `Init`.

    bool CanEscape() override { return Adapt().CanEscape(); }
    // Each of these looks the application's side up anew, so a second `Init` takes effect from the
    // next call.
    bool Sound() override { return Adapt().Sound(); }
    bool BGM() override { return Adapt().BGM(); }
    Ref<Component> Mono() override { return Adapt().Mono(); }
    HostSDK::SystemLanguageExtend CurLanguage() override { return Adapt().CurLanguage(); }
    // The callback is handed on and not kept here.
    void RegisterLanguageChanged(Callback<const HostSDK::IConfigures&> callback) override {
        Adapt().RegisterLanguageChanged(callback);
    }
    void UnRegisterLanguageChanged(Ref<Object> owner) override { Adapt().UnRegisterLanguageChanged(owner); }
    // A module can pass plain `this`, which converts to a listener with an empty mode. For another
    // mode, build the `MessageListener` explicitly.
    void RegisterMessageListerner(MessageListener listener) override {
        Adapt().RegisterMessageListerner(listener);
    }
    // The listener may be a newly built one: `MessageListener::Replaces` compares class and mode,
    // not the object. Name the mode that was used to register.
    void UnRegisterMessageListerner(MessageListener listener) override {
        Adapt().UnRegisterMessageListerner(listener);
    }
    // Default arguments follow the static type of the call, not the override that runs, so they
    // are repeated here for callers that use `KestrelConector` directly.
    Arg Invoke(int messageID, const Args& objs = {}) override { return Adapt().Invoke(messageID, objs); }
    void SendMessage(int messageID, const Args& objs = {}) override { Adapt().SendMessage(messageID, objs); }
    void ShowPanel(const std::string& panelName) override { Adapt().ShowPanel(panelName); }
    void HidePanel(const std::string& panelName) override { Adapt().HidePanel(panelName); }
    void ShowBanner() override { Adapt().ShowBanner(); }
    void HideBanner() override { Adapt().HideBanner(); }
    float GetBannerHeight() override { return Adapt().GetBannerHeight(); }
    void IncentiveLoadingEvent(const std::string& value) override { Adapt().IncentiveLoadingEvent(value); }
    void AddIncentiveListener(Callback<bool> callback, bool invoke) override {
        Adapt().AddIncentiveListener(callback, invoke);
    }
    void RemoveIncentiveListener(Ref<Object> owner) override { Adapt().RemoveIncentiveListener(owner); }
    void InvokeIncentiveListener() override { Adapt().InvokeIncentiveListener(); }
    void ClearIncentiveListener() override { Adapt().ClearIncentiveListener(); }
    void ShowIncentiveVideo(Callback<bool> callback, const Args& objs = {}) override {
        Adapt().ShowIncentiveVideo(callback, objs);
    }
    void ShowInterstitialAds(int curLevel, int scene) override {
        Adapt().ShowInterstitialAds(curLevel, scene);
    }
    float GetNativeADHeight(bool skipFlag) override { return Adapt().GetNativeADHeight(skipFlag); }
    void CtrlNativeAd(bool value, bool skipFlag) override { Adapt().CtrlNativeAd(value, skipFlag); }
    void OnEventPX_Array(const EventValues& values) override { Adapt().OnEventPX_Array(values); }
    void OnEventPX_Array_Property(const EventValues& values) override {
        Adapt().OnEventPX_Array_Property(values);
    }
    void Adjust(const std::string& value) override { Adapt().Adjust(value); }

private:
    // Throws while `adapt_` is null, so the methods above need no check of their own.
    IMessageAdapt& Adapt() const;

    // Not owned, so the object must outlive its use here. Listeners registered with an earlier one
    // are not carried over by a new `Init`.
    IMessageAdapt* adapt_ = nullptr;
    // Shares ownership, so a source stays alive until it is replaced or removed.
    std::map<int, std::shared_ptr<IPanelExtend>> panelExtends_;
};

}  // namespace tricklet::Kestrel
