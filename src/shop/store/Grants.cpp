/*
 * Gives out what the shop offers and tells the shop panel of changes. Each one-time grant first
 * checks that it has not been given, then stores it, and only then notifies, because the cells
 * read the stored state again when told.
 */
#include "shop/store/Grants.h"

#include "app/progress/ProfitManager.h"
#include "app/services/SDKManager.h"
#include "engine/Store.h"
#include "shop/checkin/CheckInManager.h"
#include "shop/store/ShopNotice.h"

namespace tricklet::Grants {
namespace {

constexpr int kSaleTips = 5, kSpecialOfferTips = 45;
constexpr std::string_view kSpecialOfferKey = "SpSaleOFFHAS_Key";

}  // namespace

TipOffer FreeTip() { return {"ad_shop", "vdshop"}; }

bool HasNoAds() { return ProfitManager::I().GetProfitData().NoAds(); }

void NoAds() {
    if (HasNoAds()) return;
    ProfitManager::I().GetProfitData().TurnAdsOff();
    NotifyShop(ShopNotice::AdsRemoved);
    SDKManager::HideBanner();
}

void SpecialSale() {
    ChangeTips(kSaleTips, "spSale");
    // The tips above come every time; what follows happens only while adverts are still on.
    if (HasNoAds()) return;
    NoAds();
    Kestrel::UIPanelManager::I().HidePanel("SpSaleOffPanel");
}

bool HasSpecialOffer() { return Store::I().GetInt(kSpecialOfferKey) == 1; }

void SpecialOffer() {
    if (HasSpecialOffer()) return;
    ChangeTips(kSpecialOfferTips, "spSaleOff");
    Store::I().SetInt(kSpecialOfferKey, 1);
    NotifyShop(ShopNotice::OfferChanged, {ShopOffer::Special, true});
}

void WeeklyCard() {
    // Above 0 a card is running, and a second one would set its claims back to 1.
    if (CheckInManager::I().WeeklyPay() > 0) return;
    CheckInManager::I().SetWeeklyPay(1);
    NotifyShop(ShopNotice::OfferChanged, {ShopOffer::Weekly, true});
}

}  // namespace tricklet::Grants
