#pragma once

#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "level/panels/GetTipBtn.h"
#include "shop/store/ShopNotice.h"

namespace tricklet {

/// A tip for a video.
class FreeCell : public Component {
public:
    /// Follows the videos until `OnHide`.
    void Init(Callback<> onTap);
    void OnHide() { btn_->OnHide(); }

    void Bind(Fields& f) override { f("btn", btn_); }

private:
    Ref<GetTipBtn> btn_;
};

/// Switches adverts off, and is gone from then on.
class NoAdsCell : public Component {
public:
    void Init();

    void Bind(Fields& f) override { f("btn", btn_); }

private:
    void Awake() override;

    Ref<Button> btn_;
};

/// The weekly card and the one-time special offer.
class SpSaleOffCell : public Component {
public:
    void Init();
    void UpdateUI(ShopOffer offer);

    void Bind(Fields& f) override;

private:
    void Awake() override;
    void UpdateWeekly();

    Ref<Button> weeklyBtn_, spOffBtn_;
    Ref<Text> weeklyGuide_, weeklyGuide2_;
    Ref<Node> spOffObj_;
};

}  // namespace tricklet
