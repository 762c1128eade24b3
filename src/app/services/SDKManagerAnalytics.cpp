/*
 * Sends analytics to the native side, through OnEvent for Adjust, Firebase and UMeng and through
 * keyed messages for the rest. OnEvent_PX_CommonData keeps the player's last reported place in the
 * shared Context, and FeedBackTips later joins it to the current language. Events that may go out
 * only once leave a flag in the store, which later calls check before sending.
 */
#include "app/services/SDKManager.h"
#include "engine/Store.h"
#include "framework/storage/JsonUtils.h"
#include "sdk/bridge/HostAgent.h"
#include "sdk/i18n/I18n.h"

namespace tricklet::SDKManager {
namespace {

using namespace HostSDK;

/// Where the player was last said to be.
struct Context {
    // The position stays -1 until OnEvent_PX_CommonData first replaces the record.
    PXCommonData tempPXCommon{.pos = -1};
};

/// What goes with a report about a hint.
struct FeedBackData : PXCommonData {
    std::string language;

    void Bind(Kestrel::JsonFields& f) {
        // The inherited fields are bound here beside the language, so that the JSON is one flat
        // object.
        f("area_id", area_id)("scene_id", scene_id)("pos", pos)("language", language);
    }
};

}  // namespace

void FeedBackTips(const std::string& /*levelKey*/) {
    const std::string language(I18n::Instance().CurrentLanguageExtend().Name());
    // The place comes from the stored context, so OnEvent_PX_CommonData must have run for the
    // current level before this.
    FeedBack(Kestrel::JsonUtils::ToJson(FeedBackData{Shared<Context>().tempPXCommon, language}));
}

void AdjustEvent(const std::string& token, bool unique) {
    if (token.empty()) return;
    if (unique) {
        // The token itself is the store key, so it must not match a key that is used for something
        // else. Calls without `unique` neither read nor write the flag.
        if (Store::I().GetInt(token) == 1) return;
        Store::I().SetInt(token, 1);
    }
    HostAgent::OnEvent(EventPlatform::Adjust, token);
}

void OnEvent_FireBase(const std::string& name) {
    // Any value stored under the event's name stops it, where AdjustEvent looks for a 1.
    if (Store::I().Has(name)) return;
    Store::I().SetInt(name, 1);
    HostAgent::OnEvent(EventPlatform::Firebase, name);
}

void OnEvent_UMeng(const std::string& name, TextPairs pairs) {
    HostAgent::OnEvent(EventPlatform::UMeng, name, std::move(pairs));
}

void OnEvent_UMeng(const std::string& name, const std::string& key, const std::optional<std::string>& value) {
    OnEvent_UMeng(name, {{key, value}});
}

void OnEventPX_Array(std::vector<ValueNativeData> values) {
    // The 0 sets an event apart from a property, which goes out under the same key with a 1.
    HostAgent::SendMessage(NativeKey::kAnalyticsEvent, 0, DictNativeData{std::move(values)});
}

void OnEventPX_Array_Property(std::vector<ValueNativeData> values) {
    HostAgent::SendMessage(NativeKey::kAnalyticsEvent, 1, DictNativeData{std::move(values)});
}

void OnEventPX_Profit(int amount, const std::string& reason, int kind) {
    // An amount of -2 with kind 0 sends "use", "magnitier" and 2, without the reason. An amount of
    // 0 sends nothing, and any kind other than 0 counts as "heart".
    const char* currency = kind != 0 ? "heart" : "magnitier";
    if (amount > 0) {
        OnEventPX_Array(
            {{"event_name", "get"}, {"flags", currency}, {"get_evt_key", reason}, {"amount", amount}});
    } else if (amount < 0) {
        OnEventPX_Array({{"event_name", "use"}, {"flags", currency}, {"amount", -amount}});
    }
}

void OnEvent_PX_CommonData(const std::string& mode, const std::optional<std::string>& levelKey, int index) {
    PXCommonData& context = Shared<Context>().tempPXCommon;
    // The record is stored and then sent, so the message and later feedback carry the same place.
    context = {mode, levelKey, index};
    HostAgent::SendMessage(NativeKey::kAnalyticsContext, 0, context);
}

void OnEvent_Depth_IncentiveAD(int state, const std::string& placement) {
    // HasVideo gives the last known state and does not ask the native side again.
    HostAgent::SendMessage(NativeKey::kDepthVideoOffer, state, DepathDataIncentiveAd{placement, HasVideo()});
}

void OnEvent_Depth_LevelType(int state, const std::string& levelType) {
    HostAgent::SendMessage(NativeKey::kDepthMode, state, levelType);
}

void OnEvent_Depth_Level(int state, int index, const std::string& levelKey, int finishType,
                         const std::vector<std::string>& hints, int score) {
    DepthDataLevel level{.Level = levelKey, .finishType = finishType, .score = score, .position = index};
    // The list is created only when there is a hint to put in it. Without hints the loop below
    // does not run, and the field stays unset instead of holding an empty list.
    if (!hints.empty()) level.hints.emplace();
    for (const std::string& hint : hints) level.hints->push_back({hint});
    HostAgent::SendMessage(NativeKey::kDepthLevel, state, level);
}

void OnEvent_Depth_PanelShow(const std::string& panel, int depth) {
    // The depth travels in the argument that the level and mode reports use for their state.
    HostAgent::SendMessage(NativeKey::kDepthPanelShow, depth, panel);
}

void OnEvent_Depth_PanelHide(const std::string& panel, int depth) {
    HostAgent::SendMessage(NativeKey::kDepthPanelHide, depth, panel);
}

}  // namespace tricklet::SDKManager
