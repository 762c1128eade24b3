/*
 * Shows one of three fixed offers, picked by the key of the sale it is given. `Show` stores the
 * sale, `UpdatePanel` turns it into a `Variant`, and the texts, the pictures and `Take` all work
 * from that variant. The sale itself supplies only the key, the discount and the end time.
 */
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "app/widgets/Countdown.h"
#include "framework/panels/StockPanels.h"
#include "shop/Looks.h"
#include "shop/offers/SpSaleInfo.h"
#include "shop/store/Grants.h"

namespace tricklet {
namespace {

// What sets one offer apart: `timed` brings up the countdown, `removesAds` the advert part and its
// grant.
struct Variant {
    std::string_view key, title;
    int tips;
    bool timed, removesAds;
};

// The keys must stay distinct, as the search takes the first match.
constexpr std::array kVariants{
    Variant{SpSaleInfo::kGift, "spSale_title_1", 6, false, false},
    Variant{SpSaleInfo::kDaily, "spSale_title_2", 10, true, false},
    Variant{SpSaleInfo::kSale, "spSale_title_3", 5, true, true},
};

}  // namespace

/// One offer in a pop-up of its own, given as a `SpSaleInfo`. Nothing opens it at present.
class SpSaleOffPanel : public Kestrel::PopupPanel {
    void Bind(Fields& f) override {
        PopupPanel::Bind(f);
        f("five", five_)("six", six_)("ten", ten_)("noadTran", noadTran_);
        f("btn", btn_)("countdown", countdown_)("offText", offText_);
    }

    void Initialized() override {
        btn_->onClick.Connect(this, &SpSaleOffPanel::Take);
        // When time runs out the pop-up stays up, but its button goes dead.
        countdown_->TimeEndCall = {this, [this] { SetOpen(false); }};
    }

    void Show(const Kestrel::Args& para) override {
        // Stored before the base class shows the panel, since `UpdatePanel` reads it.
        sale_ = para.Find<SpSaleInfo>(0);
        PopupPanel::Show(para);
    }

    void UpdatePanel() override {
        // Opened without a sale, there is nothing to offer.
        if (!sale_) return Close();
        const auto named = std::ranges::find(kVariants, sale_->key, &Variant::key);
        // An unknown key leaves `variant_` as it was, which is the gift offer at first.
        if (named != kVariants.end()) variant_ = *named;

        five_->SetActive(variant_.key == SpSaleInfo::kSale);
        six_->SetActive(variant_.key == SpSaleInfo::kGift);
        ten_->SetActive(variant_.key == SpSaleInfo::kDaily);
        noadTran_->SetActive(variant_.removesAds);
        offText_->SetText(sale_->offRate + "%\n<size=40>OFF</size>");
        countdown_->SetActive(variant_.timed);
        if (variant_.timed) countdown_->Init(sale_->dateTime, true, false);
        // Undoes the closing that an earlier countdown may have left on the button.
        SetOpen(true);
        PopupPanel::UpdatePanel();
        SDKManager::OnEventPX_Array({{"event_name", "pay_btnshow"}});
    }

    void UpdateText() override { SetTitle(GameText(variant_.title)); }

    void SetOpen(bool open) {
        btn_->SetInteractable(open);
        PaintOffer(btn_, open);
    }

    void Take() {
        // The reason carries the key, for example "spSale_gift".
        ChangeTips(variant_.tips, fmt::format("spSale_{}", variant_.key));
        if (variant_.removesAds) Grants::NoAds();
        Close();
    }

    Ref<Node> five_, six_, ten_, noadTran_;
    Ref<Button> btn_;
    Ref<Countdown> countdown_;
    Ref<Text> offText_;

    std::optional<SpSaleInfo> sale_;
    Variant variant_ = kVariants.front();
};

TRICKLET_COMPONENT(SpSaleOffPanel);

}  // namespace tricklet
