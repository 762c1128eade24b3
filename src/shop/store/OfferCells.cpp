/*
 * Connects the offer cells to their grants and shows how each offer stands. The buttons of the
 * last two cells are connected once, in `Awake`, and `Init` then only refreshes, so it can run at
 * every opening. `FreeCell` differs: it gets its tap handler in `Init`.
 */
#include "shop/store/OfferCells.h"

#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "shop/Looks.h"
#include "shop/checkin/CheckInManager.h"
#include "shop/store/Grants.h"

namespace tricklet {

TRICKLET_COMPONENT(FreeCell);
TRICKLET_COMPONENT(NoAdsCell);
TRICKLET_COMPONENT(SpSaleOffCell);

void FreeCell::Init(Callback<> onTap) {
    Signal<>& onClick = btn_->Get<Button>()->onClick;
    // `Init` runs at each opening; without this, one tap would start as many videos as there had
    // been openings.
    onClick.Clear();
    onClick.Connect(std::move(onTap));
    btn_->InitStyle();
}

void NoAdsCell::Awake() { btn_->onClick.Connect(this, Grants::NoAds); }

void NoAdsCell::Init() { SetActive(!Grants::HasNoAds()); }

void SpSaleOffCell::Bind(Fields& f) {
    f("weeklyBtn", weeklyBtn_)("weeklyGuide", weeklyGuide_)("weeklyGuide2", weeklyGuide2_);
    f("spOffBtn", spOffBtn_)("spOffObj", spOffObj_);
}

void SpSaleOffCell::Awake() {
    weeklyBtn_->onClick.Connect(this, Grants::WeeklyCard);
    spOffBtn_->onClick.Connect(this, Grants::SpecialOffer);
}

void SpSaleOffCell::Init() {
    weeklyGuide_->SetText(fmt::format("{}\n<color=#777777>{}</color>", GameText("weekly_title"),
                                      GameTextWith("weekly_guide", CheckInManager::kWeeklyTips)));
    UpdateWeekly();
    // A taken offer is hidden here, whereas `UpdateUI` only repaints its button, so it stays in
    // view until the next `Init`.
    spOffObj_->SetActive(!Grants::HasSpecialOffer());
}

void SpSaleOffCell::UpdateUI(ShopOffer offer) {
    if (offer == ShopOffer::Weekly) return UpdateWeekly();
    PaintOffer(spOffBtn_, !Grants::HasSpecialOffer());
}

void SpSaleOffCell::UpdateWeekly() {
    const int nextClaim = CheckInManager::I().WeeklyPay();
    const bool running = nextClaim > 0;
    weeklyBtn_->SetActive(!running);
    weeklyGuide2_->SetActive(running);
    if (!running) return SDKManager::WeeklyEndInvoke();

    // Counts the claim that is next. If `kWeeklyClaims` were 7, claim 1 would leave 7 and claim 7
    // would leave 1.
    const int left = CheckInManager::kWeeklyClaims + 1 - nextClaim;
    weeklyGuide2_->SetText(GameTextWith("weekly_guide_2", fmt::format("<color=#D95E56>{}</color>", left)));
}

}  // namespace tricklet
