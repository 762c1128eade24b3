#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/draw/Image.h"
#include "framework/ads/NativeAdManager.h"

namespace tricklet::Modes {

/// The card of an advert between the levels.
class HomeItemAd : public Component {
public:
    void SetAdData(const Kestrel::NativeAdData& data);

    void Bind(Fields& f) override;

private:
    /// Fits the advert's picture into the picture's parent.
    struct Display : Kestrel::INativeAdOption {
        void InitDisplay(const Sprite& icon) override;

        Ref<Image> img;
    };

    std::shared_ptr<Display> display_ = std::make_shared<Display>();
};

}  // namespace tricklet::Modes
