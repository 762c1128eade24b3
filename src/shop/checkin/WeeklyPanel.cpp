#include "app/text/LanguageManager.h"
#include "engine/draw/Text.h"
#include "framework/panels/StockPanels.h"
#include "level/panels/GetTipBtn.h"
#include "shop/Looks.h"
#include "shop/checkin/CheckInManager.h"
#include "shop/store/ShopNotice.h"

namespace tricklet {

/// The weekly card with its days stamped, only to be looked at.
class TableADPanel : public Kestrel::PopupPanel {
protected:
    void Bind(Fields& f) override {
        PopupPanel::Bind(f);
        f("getBtn", getBtn)("guideText", guideText_)("marks", marks_);
    }

    void UpdateText() override {
        const int today = CheckInManager::I().WeeklyPay();
        SetTitle(GameText("weekly_title"));
        guideText_->SetText(GameTextWith("weekly_guide_get", today));
        for (std::size_t pair = 0; 2 * pair + 1 < marks_.size(); ++pair) {
            const int day = static_cast<int>(pair) + 1;
            marks_[2 * pair]->SetActive(day < today);
            marks_[2 * pair + 1]->SetActive(day == today);
        }
    }

    Ref<Button> getBtn;

private:
    Ref<Text> guideText_;
    /// Two for each day: "claimed", then "today".
    std::vector<Ref<Node>> marks_;
};

/// The same card, whose button pays today's tips. Its argument is true when it is one of the pop-ups that
/// begin the day, so that the next should follow.
class WeeklyPanel : public TableADPanel {
    void Initialized() override { getBtn->onClick.Connect(this, &WeeklyPanel::Claim); }

    void Show(const Kestrel::Args& para) override {
        begin_ = para.Find<bool>(0).value_or(false);
        TableADPanel::Show(para);
    }

    void Claim() {
        CheckInManager& card = CheckInManager::I();
        card.SetWeeklyPay(card.WeeklyPay() + 1);
        ChangeTips(CheckInManager::kWeeklyTips, "weekly");
        NotifyShop(ShopNotice::OfferChanged, {ShopOffer::Weekly, false});
        card.WeeklySaleCheckIn();
        Close();
    }

    void OnHide() override {
        TableADPanel::OnHide();
        if (begin_) CheckInManager::I().ContinueAfterWeekly();
    }

    bool begin_ = false;
};

TRICKLET_COMPONENT(TableADPanel);
TRICKLET_COMPONENT(WeeklyPanel);

}  // namespace tricklet
