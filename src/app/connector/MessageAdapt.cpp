/*
 * Forwards the modules' calls to the managers that do the work, and spreads numbered messages.
 * SendMessage passes a message to the registered listeners in order and then lets the game itself
 * react through ModuleMessages, while Invoke puts a query to the game alone and returns its
 * answer. The list of listeners is the one state kept here.
 */
#include "app/connector/MessageAdapt.h"

#include "app/audio/AudioManager.h"
#include "app/boot/GameManager.h"
#include "app/connector/ModuleMessages.h"
#include "app/services/SDKManager.h"
#include "framework/panels/UIPanelManager.h"
#include "sdk/i18n/I18n.h"

namespace tricklet {

using HostSDK::I18n;
using Kestrel::Args;

bool MessageAdapt::CanEscape() { return Kestrel::UIPanelManager::I().CanEscape(); }
bool MessageAdapt::Sound() { return AudioManager::CanSound(); }
bool MessageAdapt::BGM() { return AudioManager::CanMusic(); }
Ref<Component> MessageAdapt::Mono() { return GameManager::MonoInstance(); }
HostSDK::SystemLanguageExtend MessageAdapt::CurLanguage() { return I18n::Instance().CurrentLanguageExtend(); }

void MessageAdapt::RegisterLanguageChanged(Callback<const HostSDK::IConfigures&> callback) {
    // An owner has one language callback at most: its earlier one goes before the new one is
    // connected, so registering twice does not make it run twice.
    UnRegisterLanguageChanged(callback.Owner());
    I18n::Instance().OnLanguageChanged.Connect(std::move(callback));
}

void MessageAdapt::UnRegisterLanguageChanged(Ref<Object> owner) {
    I18n::Instance().OnLanguageChanged.Disconnect(owner);
}

void MessageAdapt::RegisterMessageListerner(Kestrel::MessageListener listener) {
    // A listener that replaces an earlier one takes over its place, so the order of delivery stays
    // as it was. A new one goes to the end.
    const auto earlier =
        std::ranges::find_if(messageCallPair_, [&](const auto& other) { return listener.Replaces(other); });
    if (earlier != messageCallPair_.end()) {
        *earlier = std::move(listener);
    } else {
        messageCallPair_.push_back(std::move(listener));
    }
}

void MessageAdapt::UnRegisterMessageListerner(Kestrel::MessageListener listener) {
    // The listener passed in serves as a pattern: what goes is whatever it would replace, so it
    // need not be the same object that was registered.
    std::erase_if(messageCallPair_, [&](const auto& other) { return listener.Replaces(other); });
}

Kestrel::Arg MessageAdapt::Invoke(int messageID, const Args& objs) {
    return ModuleMessages::Answer(messageID, objs);
}

// A listener that an earlier one removes during the round still gets this message, and one that is
// added gets the next.
void MessageAdapt::SendMessage(int messageID, const Args& objs) {
    // A copy, since a listener may come or go in answer to the message.
    for (const auto& listener : std::vector(messageCallPair_)) listener.receive(messageID, objs);
    // The game comes last, so the listeners have run before it changes panels, tips or levels.
    ModuleMessages::React(messageID, objs);
}

void MessageAdapt::ShowBanner() { SDKManager::ShowBanner(); }
void MessageAdapt::HideBanner() { SDKManager::HideBanner(); }
float MessageAdapt::GetBannerHeight() { return SDKManager::GetBannerHeight(); }
void MessageAdapt::IncentiveLoadingEvent(const std::string& value) {
    SDKManager::IncentiveLoadingEvent(value);
}

void MessageAdapt::AddIncentiveListener(Callback<bool> callback, bool invoke) {
    SDKManager::AddIncentiveListener(std::move(callback), invoke);
}

void MessageAdapt::RemoveIncentiveListener(Ref<Object> owner) { SDKManager::RemoveIncentiveListener(owner); }
void MessageAdapt::InvokeIncentiveListener() { SDKManager::InvokeIncentiveListener(); }
void MessageAdapt::ClearIncentiveListener() { SDKManager::ClearIncentiveListener(); }

void MessageAdapt::ShowIncentiveVideo(Callback<bool> callback, const Args& objs) {
    // The first argument is an optional text for the video. Without it an empty one is passed on.
    SDKManager::ShowIncentiveVideo(std::move(callback), objs.Find<std::string>(0).value_or(""));
}

void MessageAdapt::ShowInterstitialAds(int curLevel, int scene) {
    SDKManager::ShowInterstitialAds(curLevel, scene);
}
void MessageAdapt::CtrlNativeAd(bool value, bool /*skipFlag*/) { SDKManager::CtrlNativeAd(value); }

void MessageAdapt::OnEventPX_Array(const Kestrel::EventValues& values) {
    SDKManager::OnEventPX_Array(values);
}

void MessageAdapt::OnEventPX_Array_Property(const Kestrel::EventValues& values) {
    SDKManager::OnEventPX_Array_Property(values);
}

// The second argument is fixed here, so modules cannot choose it.
void MessageAdapt::Adjust(const std::string& value) { SDKManager::AdjustEvent(value, false); }

}  // namespace tricklet
