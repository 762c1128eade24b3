#pragma once

#include <optional>
#include <string>

#include "app/LevelType.h"
#include "engine/draw/Image.h"
#include "framework/ads/NativeAdManager.h"

namespace tricklet {

/// One entry of a level list: a level, a trial level or an advert. Lists hold it in a `std::shared_ptr`.
struct OptionData : Kestrel::INativeAdOption {
    std::string key;
    /// The level number at which it stands.
    int level = 0;
    /// In place of the number, for a trial level.
    std::optional<std::string> label;
    /// The last entry of its list.
    bool endMark = false;
    LevelState state = LevelState::None;
    /// Its cell's anchored position in the grid.
    Vec2 pos;
    /// Where an advert's icon goes, while a cell shows the entry.
    Ref<Image> detailImg;

    bool IsAd() const { return !adData.pkg.empty(); }

    void InitDisplay(const Sprite& icon) override {
        if (detailImg) detailImg->SetSprite(icon);
    }
};

}  // namespace tricklet
