#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/Sprite.h"
#include "framework/Manager.h"
#include "sdk/records/AdRecords.h"

namespace tricklet::Kestrel {

using HostSDK::NativeAdData;

/// A card for another app in a level list.
class INativeAdOption {
public:
    virtual ~INativeAdOption() = default;
    /// Shows the card with `adData` and this icon.
    virtual void InitDisplay(const Sprite& icon) = 0;

    NativeAdData adData;
};

/// Gets the list cards from the native side, and downloads each app's icon once.
class NativeAdManager : public Manager {
public:
    static NativeAdManager& I() { return Shared<NativeAdManager>(); }

    /// Up to `length` ads, in order of position.
    std::vector<NativeAdData> GetAdDatas(int length);
    /// The last list that the native side gave.
    const std::vector<NativeAdData>& AdDatas() const { return adDatas_; }

    /// Shows `data`, or else the card's own ad, as soon as its icon is there. The card is not kept
    /// alive meanwhile. An icon that fails to download is not tried again.
    void SetSprite(const std::shared_ptr<INativeAdOption>& card,
                   const std::optional<NativeAdData>& data = {});
    /// Reports a tap, and shows the ad that the native side puts in the card's place.
    void NativeAdClick(const std::shared_ptr<INativeAdOption>& card);

private:
    struct WaitingCard {
        std::weak_ptr<INativeAdOption> card;
        NativeAdData data;

        void Show(const Sprite& icon) const;
    };
    /// Empty until its download succeeds.
    struct Icon {
        Sprite sprite;
        std::vector<WaitingCard> waiting;
    };

    void OnDownloaded(const std::string& package, const Sprite& sprite);

    std::vector<NativeAdData> adDatas_;
    std::map<std::string, Icon> iconsByPackage_;
};

}  // namespace tricklet::Kestrel
