/*
 * Asks the native side for the menu switches and the platform name at start, and answers from the
 * kept copies afterwards. No readable list means that every entry is on.
 */
#include "app/config/OnlineParamManager.h"

#include "framework/storage/JsonUtils.h"
#include "sdk/bridge/HostAgent.h"

namespace tricklet {
namespace {

/// In the order of `ESettingMenu`.
constexpr auto kItemNames = std::to_array<std::string_view>(
    {"CheckIn", "Store", "Rate", "FeedBack", "Share", "PrivacyPolicy", "TermsOfService"});

std::optional<std::string> AskForText(int key) {
    const auto answer = HostSDK::HostAgent::CallNativeReturn<HostSDK::StringNativeData>(key);
    // No answer and an answer without text come out the same, as none.
    return answer ? answer->Data : std::nullopt;
}

}  // namespace

void OnlineParamManager::OnStart() {
    const std::string switches = AskForText(HostSDK::NativeKey::kMenuSwitches).value_or("");
    config_ = Kestrel::JsonUtils::ToObject<std::vector<std::string>>(switches);
    curPlatform_ = AskForText(HostSDK::NativeKey::kPlatformName);
}

bool OnlineParamManager::Enable(ESettingMenu item) const {
    // The item's number picks its name, so the enum and kItemNames must keep the same order. An
    // empty list is still a list and turns every entry off.
    return !config_ || std::ranges::count(*config_, kItemNames.at(static_cast<std::size_t>(item))) > 0;
}

}  // namespace tricklet
