#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "framework/Args.h"
#include "sdk/i18n/Configures.h"
#include "sdk/records/AnalyticsRecords.h"

namespace tricklet::Kestrel {

/// A module's ear for the connector's messages.
class IMessageCall {
public:
    virtual void OnMessageReceived(int messageID, const Args& objs) = 0;

protected:
    ~IMessageCall() = default;
};

/// Made from the `this` of an `Object` that is an `IMessageCall`. It falls silent with that object.
struct MessageListener {
    template <std::derived_from<IMessageCall> T>
    MessageListener(T* listener, std::string mode = {})
        : type(typeid(*listener)),
          mode(std::move(mode)),
          receive(listener, [call = static_cast<IMessageCall*>(listener)](int id, const Args& objs) {
              call->OnMessageReceived(id, objs);
          }) {}

    bool Replaces(const MessageListener& other) const { return type == other.type && mode == other.mode; }

    /// The application keeps one listener of each class and mode.
    std::type_index type;
    std::string mode;
    Callback<int, const Args&> receive;
};

/// An analytics event, its name first: `{{PX_event_name, PX_button_click}, {PX_button_id, "home"}}`.
using EventValues = std::vector<HostSDK::ValueNativeData>;

/// What the application offers to its modules. A callback is taken back by naming its owner.
class IMessageAdapt {
public:
    virtual ~IMessageAdapt() = default;

    /// True when no panel took the last press of the back key.
    virtual bool CanEscape() = 0;
    virtual bool Sound() = 0;
    virtual bool BGM() = 0;
    /// A component that lasts as long as the game, to own routines.
    virtual Ref<Component> Mono() = 0;
    virtual HostSDK::SystemLanguageExtend CurLanguage() = 0;
    virtual void RegisterLanguageChanged(Callback<const HostSDK::IConfigures&> callback) = 0;
    virtual void UnRegisterLanguageChanged(Ref<Object> owner) = 0;

    virtual void RegisterMessageListerner(MessageListener listener) = 0;
    virtual void UnRegisterMessageListerner(MessageListener listener) = 0;
    /// A query (see `Kestrel_Const`). One that nobody answers gives no value.
    virtual Arg Invoke(int messageID, const Args& objs = {}) = 0;
    /// Reaches every listener, then the application, before it returns.
    virtual void SendMessage(int messageID, const Args& objs = {}) = 0;
    virtual void ShowPanel(const std::string& panelName) = 0;
    virtual void HidePanel(const std::string& panelName) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// In canvas units.
    virtual float GetBannerHeight() = 0;
    virtual void IncentiveLoadingEvent(const std::string& value) = 0;
    /// Listens for whether a rewarded video is ready; `invoke` tells all listeners at once.
    virtual void AddIncentiveListener(Callback<bool> callback, bool invoke) = 0;
    virtual void RemoveIncentiveListener(Ref<Object> owner) = 0;
    virtual void InvokeIncentiveListener() = 0;
    virtual void ClearIncentiveListener() = 0;
    /// The first argument, if any, is the placement. The callback learns whether to reward.
    virtual void ShowIncentiveVideo(Callback<bool> callback, const Args& objs = {}) = 0;
    /// `scene` is a `Kestrel_Const::AdScene`.
    virtual void ShowInterstitialAds(int curLevel, int scene) = 0;
    virtual float GetNativeADHeight(bool skipFlag) = 0;
    virtual void CtrlNativeAd(bool value, bool skipFlag) = 0;

    virtual void OnEventPX_Array(const EventValues& values) = 0;
    virtual void OnEventPX_Array_Property(const EventValues& values) = 0;
    /// An attribution event, by its token.
    virtual void Adjust(const std::string& value) = 0;
};

}  // namespace tricklet::Kestrel
