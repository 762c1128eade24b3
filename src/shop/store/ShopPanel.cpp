/*
 * Runs the shop screen: opening it refreshes every cell, and notices from the grants then refresh
 * just the cells they concern. The cells grant things themselves and never call the panel; word
 * comes back through `Invoke`. Opening also settles the daily red mark and may bring up the weekly
 * panel.
 */
#include "app/audio/AudioManager.h"
#include "app/services/SDKManager.h"
#include "framework/connector/KestrelConector.h"
#include "shop/ListScreen.h"
#include "shop/checkin/CheckInManager.h"
#include "shop/store/Grants.h"
#include "shop/store/NorPayCon.h"
#include "shop/store/OfferCells.h"
#include "shop/store/ShopNotice.h"
#include "shop/store/SpSaleCell.h"

namespace tricklet {

/// The full shop. Its argument, if any, is called when it has gone.
class ShopPanel : public ListScreen {
    void Bind(Fields& f) override {
        ListScreen::Bind(f);
        f("freeCell", freeCell_)("spSaleCell", spSaleCell_)("spSaleOffCell", spSaleOffCell_);
        f("norPayCon", norPayCon_)("noAdsCell", noAdsCell_);
    }

    void Show(const Kestrel::Args& para) override {
        // Opening without an argument clears the callback of an earlier opening.
        hideCallBack_ = para.Find<Callback<>>(0).value_or(nullptr);
        ListScreen::Show(para);
    }

    void UpdatePanel() override {
        freeCell_->Init({this, &ShopPanel::WatchFreeVideo});
        UpdateShopInfo();
        ShowFromTop();

        CheckInManager& daily = CheckInManager::I();
        // Opening the shop counts as having seen the red mark, so it is recorded and then taken
        // down.
        if (daily.CanShowRedMark()) {
            daily.RedMarkCheckIn();
            daily.UpdateAllRedMark(false);
        }
        Grants::FreeTip().ReportShown();
        // A claim that is due opens the weekly panel over the shop. The `false` sets this apart
        // from the opening after a new grant, which passes no argument.
        if (daily.IsWeeklyClaimDue()) Kestrel::UIPanelManager::I().ShowPanel("WeeklyPanel", {false});
        SDKManager::OnEventPX_Array({{"event_name", "pay_btnshow"}});
    }

    void UpdateShopInfo() {
        spSaleOffCell_->Init();
        norPayCon_->Init();
        noAdsCell_->Init();
        spSaleCell_->Init();
    }

    void Invoke(int id, const Kestrel::Args& objs) override {
        // `id` is the number of a `ShopNotice`; any other number matches no case and does nothing.
        switch (static_cast<ShopNotice>(id)) {
            case ShopNotice::OfferChanged: return SpSaleOffCall(objs.Get<ShopOffer>(0), objs.Get<bool>(1));
            case ShopNotice::PacksChanged: return norPayCon_->Init();
            case ShopNotice::AdsRemoved:
                // Both cells depend on whether adverts are off, so both are set up anew.
                spSaleCell_->Init();
                noAdsCell_->Init();
                return;
        }
    }

    void SpSaleOffCall(ShopOffer offer, bool justGranted) {
        // Only a newly granted card brings up its panel; any other change just refreshes the cell.
        if (offer == ShopOffer::Weekly && justGranted) Kestrel::UIPanelManager::I().ShowPanel("WeeklyPanel");
        spSaleOffCell_->UpdateUI(offer);
    }

    void WatchFreeVideo() {
        AudioManager::PlayBtnClick();
        const auto tellModules = [] {
            Kestrel::KestrelConector::I().SendMessage(Kestrel::Kestrel_Const::SHOP_INVOKE, {1});
        };
        // The message to the other modules is handed to `Take` as its callback, not sent at the
        // tap.
        Grants::FreeTip().Take({this, tellModules});
    }

    void OnHide() override {
        ListScreen::OnHide();
        freeCell_->OnHide();
        // The field is emptied before the call, so a callback that opens the shop again with a new
        // one does not lose it.
        std::exchange(hideCallBack_, {})();
    }

    Ref<FreeCell> freeCell_;
    Ref<SpSaleCell> spSaleCell_;
    Ref<SpSaleOffCell> spSaleOffCell_;
    Ref<NorPayCon> norPayCon_;
    Ref<NoAdsCell> noAdsCell_;
    Callback<> hideCallBack_;
};

TRICKLET_COMPONENT(ShopPanel);

}  // namespace tricklet
