/*
 * Shows the last day's reward and runs the claim it was given when the button is tapped. Closing
 * it in another way claims nothing, so the day stays ready in the check-in.
 */
#include "app/Common.h"
#include "app/text/LanguageManager.h"
#include "engine/draw/Text.h"
#include "framework/panels/StockPanels.h"
#include "shop/Looks.h"

namespace tricklet {

/// The present on the last day of the check-in. Its argument is what claims it.
class GiftPanel : public Kestrel::PopupPanel {
    void Bind(Fields& f) override {
        PopupPanel::Bind(f);
        f("shareBtn", shareBtn_)("guideText", guideText_);
    }

    void Initialized() override {
        shareBtn_->onClick.Connect(this, [this] {
            // The claim goes before Close, because OnHide empties the callback.
            getActionCall_();
            Close();
        });
    }

    void Show(const Kestrel::Args& para) override {
        // Without an argument the callback is an empty one, not the one from an earlier showing.
        getActionCall_ = para.Find<Callback<>>(0).value_or(nullptr);
        PopupPanel::Show(para);
    }

    void UpdateText() override {
        SetTitle(GameTextWith("checkin_days", Common::CHECKIN_DAY_REWARDS.size()));
        guideText_->SetText(RewardText(Common::CHECKIN_DAY_REWARDS.back()));
    }

    void OnHide() override {
        PopupPanel::OnHide();
        getActionCall_ = {};
    }

    Ref<Button> shareBtn_;
    Ref<Text> guideText_;
    Callback<> getActionCall_;
};

TRICKLET_COMPONENT(GiftPanel);

}  // namespace tricklet
