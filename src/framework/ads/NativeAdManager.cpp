/*
 * Fetches ads from the native side and shows them on cards once their icons are there. Icons are
 * kept by package: the first request starts the download, later ones wait in the same entry, and a
 * finished icon serves cards at once.
 */
#include "framework/ads/NativeAdManager.h"

#include <algorithm>

#include "engine/assets/Download.h"
#include "sdk/bridge/HostAgent.h"

namespace tricklet::Kestrel {

using namespace HostSDK;

std::vector<NativeAdData> NativeAdManager::GetAdDatas(int length) {
    auto answer = HostAgent::CallNativeReturn<NativeAdDatas>(NativeKey::kListAds, IntNativeData{length});
    // Without an answer the earlier list stays in `adDatas_`.
    if (!answer || !answer->adDatas) return {};
    adDatas_ = std::move(*answer->adDatas);
    std::ranges::stable_sort(adDatas_, {}, &NativeAdData::position);
    return adDatas_;
}

void NativeAdManager::SetSprite(const std::shared_ptr<INativeAdOption>& card,
                                const std::optional<NativeAdData>& data) {
    const WaitingCard request{card, data.value_or(card->adData)};
    const auto [entry, isNew] = iconsByPackage_.try_emplace(request.data.pkg);
    Icon& icon = entry->second;
    if (icon.sprite) return request.Show(icon.sprite);

    std::erase_if(icon.waiting, [](const WaitingCard& other) { return other.card.expired(); });
    // The request must be waiting before the download starts, so that its answer finds it.
    icon.waiting.push_back(request);
    // An entry that already exists has had its download started, even if that failed.
    if (!isNew) return;
    const auto done = [this, package = entry->first](const Sprite& sprite) { OnDownloaded(package, sprite); };
    DownloadSprite(request.data.image, {this, done});
}

void NativeAdManager::OnDownloaded(const std::string& package, const Sprite& sprite) {
    Icon& icon = iconsByPackage_.at(package);
    icon.sprite = sprite;
    // The list is detached first, so a card that calls `SetSprite` while being shown cannot
    // disturb this loop.
    for (const WaitingCard& request : std::exchange(icon.waiting, {})) request.Show(sprite);
}

void NativeAdManager::WaitingCard::Show(const Sprite& icon) const {
    if (const auto option = card.lock()) {
        // The ad is set before `InitDisplay`, which reads it.
        option->adData = data;
        option->InitDisplay(icon);
    }
}

void NativeAdManager::NativeAdClick(const std::shared_ptr<INativeAdOption>& card) {
    const auto next = HostAgent::CallNativeReturn<NativeAdData>(NativeKey::kListAdClicked, card->adData);
    if (next) SetSprite(card, next);
}

}  // namespace tricklet::Kestrel
