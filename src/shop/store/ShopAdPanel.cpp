/*
 * Ties one video button to the free tip: each update reports the offer as shown and starts the
 * button's styling, and hiding ends that again.
 */
#include "app/text/LanguageManager.h"
#include "engine/ui/Button.h"
#include "framework/panels/StockPanels.h"
#include "shop/store/Grants.h"

namespace tricklet {

/// The small shop: a tip for a video, as often as the player likes.
class ShopAdPanel : public Kestrel::PopupPanel {
    void Bind(Fields& f) override {
        PopupPanel::Bind(f);
        f("getTipBtn", getTipBtn_);
    }

    void Initialized() override {
        // Takes the tip without a callback; nothing here has to follow it.
        getTipBtn_->Get<Button>()->onClick.Connect(this, [] { Grants::FreeTip().Take(); });
    }

    void UpdatePanel() override {
        PopupPanel::UpdatePanel();
        Grants::FreeTip().ReportShown();
        // Paired with the button's `OnHide` below.
        getTipBtn_->InitStyle();
    }

    void UpdateText() override { SetTitle(GameText("shop_title")); }

    void OnHide() override {
        PopupPanel::OnHide();
        getTipBtn_->OnHide();
    }

    Ref<GetTipBtn> getTipBtn_;
};

TRICKLET_COMPONENT(ShopAdPanel);

}  // namespace tricklet
