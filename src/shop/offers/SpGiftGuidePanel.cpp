#include "app/text/LanguageManager.h"
#include "engine/Store.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "framework/panels/UIPanelManager.h"
#include "level/panels/ColumnPopup.h"
#include "shop/offers/SpSaleInfo.h"

namespace tricklet {
namespace {

/// Reddens what stands between a pair of bars. Any other bars are dropped.
std::string Emphasise(std::string text) {
    if (std::ranges::count(text, '|') == 2) {
        text.replace(text.find('|'), 1, "<color=#EE4E4E>");
        text.replace(text.find('|'), 1, "</color>");
    }
    std::erase(text, '|');
    return text;
}

}  // namespace

/// Asks whether the player really means to pass up an offer, given as a `SpSaleInfo`. Nothing opens it at
/// present.
class SpGiftGuidePanel : public ColumnPopup {
    void Bind(Fields& f) override {
        ColumnPopup::Bind(f);
        f("closeBtn", passBtn_)("backBtn", backBtn_)("guideText", guideText_);
    }

    void Initialized() override {
        backBtn_->onClick.Connect(this, &SpGiftGuidePanel::Dismiss);
        passBtn_->onClick.Connect(this, [this] {
            Close();
            Store::I().SetInt("SpSaleOnceKey", 1);
        });
    }

    void Show(const Kestrel::Args& para) override {
        sale_ = para.Find<SpSaleInfo>(0);
        ColumnPopup::Show(para);
    }

    void UpdateText() override {
        guideText_->SetText(Emphasise(GameText("spSale_closeGuide")));
        FitCard();
    }

    void Dismiss() override {
        Close();
        Kestrel::UIPanelManager::I().ShowPanel("SpSaleOffPanel", {sale_});
    }

    Ref<Button> passBtn_, backBtn_;
    Ref<Text> guideText_;
    std::optional<SpSaleInfo> sale_;
};

TRICKLET_COMPONENT(SpGiftGuidePanel);

}  // namespace tricklet
