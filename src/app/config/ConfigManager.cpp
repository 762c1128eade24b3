/*
 * Fetches the remote parameters on demand and keeps each one that could be read. The getters share
 * one pattern: an empty optional means "not read yet", so the next call asks again, and the caller
 * gets a fallback until then. OnStart asks for the button and the bubble early. The featured list
 * is not kept but goes straight to the callback, which must be set before InitAdConfig runs.
 */
#include "app/config/ConfigManager.h"

#include "app/services/SDKManager.h"
#include "app/services/promotion/AdInfoConfig.h"
#include "engine/Store.h"
#include "framework/storage/JsonUtils.h"

namespace tricklet {
namespace {

template <class T>
std::optional<T> ReadRemote(const std::string& parameter) {
    return Kestrel::JsonUtils::ToObject<T>(SDKManager::GetOnlineParam(parameter));
}

AdGiftStruct IndexByLevel(const PckPlusConfig& config) {
    AdGiftStruct gift{{}, config};
    for (const PckDetailModel& detail : config.details) {
        // The first pack that names a level wins: if two packs list level 5, the later one is
        // passed over for it.
        for (const int level : detail.nos) gift.levelPckDetailPair.try_emplace(level, detail);
    }
    return gift;
}

}  // namespace

void ConfigManager::OnStart() {
    btnMore_.reset();
    BtnMore();
    GetBubbleConfig();
}

bool ConfigManager::BtnMore() {
    if (!btnMore_) {
        const std::string answer = SDKManager::GetOnlineParam("button_more");
        // An empty answer leaves the value open, so the next call asks again. Other than "1", a
        // text counts as off.
        if (!answer.empty()) btnMore_ = answer == "1";
    }
    return btnMore_.value_or(false);
}

const std::optional<AdBubbleConfig>& ConfigManager::GetBubbleConfig() {
    using Kestrel::JsonUtils::ToObject;
    constexpr std::string_view kCacheKey = "BubbleConfigCacheKey";
    if (bubbleAnswered_) return bubbleConfig_;

    const std::string answer = SDKManager::GetOnlineParam("AdBubbleConfig");
    if (const auto config = ToObject<AdBubbleConfig>(answer)) {
        bubbleAnswered_ = true;
        bubbleConfig_ = config;
        // The raw answer is stored, not the parsed object, so a later run can read it back with
        // the same ToObject.
        Store::I().SetString(kCacheKey, answer);
    } else if (!bubbleConfig_) {
        // bubbleAnswered_ stays false here, so the stored copy bridges the gap and a readable
        // answer still replaces it.
        bubbleConfig_ = ToObject<AdBubbleConfig>(Store::I().GetString(kCacheKey));
    }
    return bubbleConfig_;
}

const std::optional<AdGiftStruct>& ConfigManager::GetCurrentAdGiftConfig() {
    if (!adGift_) {
        if (const auto config = ReadRemote<PckPlusConfig>("AdGiftPlus")) adGift_ = IndexByLevel(*config);
    }
    return adGift_;
}

TipHighLightConfig ConfigManager::GetTipHighLight() {
    if (!tipHighLightConfig_) tipHighLightConfig_ = ReadRemote<TipHighLightConfig>("TipHighLight");
    return tipHighLightConfig_.value_or(TipHighLightConfig());
}

void ConfigManager::InitAdConfig() {
    auto config = ReadRemote<AdInfoConfig>("featured");
    if (!config || !config->isOpen) return;
    std::erase_if(config->AdInfos,
                  [](const AdInfoModel& app) { return SDKManager::CheckAppInstall(app.pck); });
    initAdInfoCall_(*config);
}

}  // namespace tricklet
