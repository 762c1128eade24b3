/*
 * Builds the grid of tip packs from the catalogue and pays out the one tapped. A tap passes from
 * the cell's button through `clickCall` to `Grant`, whose notice lets the shop panel run `Init`
 * again.
 */
#include "shop/store/NorPayCon.h"

#include "level/panels/GetTipBtn.h"
#include "shop/goods/BigNum.h"
#include "shop/store/ShopNotice.h"

namespace tricklet {

TRICKLET_COMPONENT(NormalPayCell);
TRICKLET_COMPONENT(NorPayCon);

void NormalPayCell::Bind(Fields& f) {
    f("logoImgs", logoImgs_)("sprites", sprites_)("pictures", pictures_)("valeTexts", valeTexts_);
    f("spMarkText", spMarkText_)("markObj", markObj_)("payButton", payButton_);
}

void NormalPayCell::Awake() {
    // Connected once; the id and `clickCall` are read at the tap, so refilling the cell needs no
    // new connection.
    payButton_->onClick.Connect(this, [this] { clickCall(id_); });
}

void NormalPayCell::Fill(const TKCross::GoodsInfo& goods) {
    id_ = goods.id;
    // With three pictures, slots 2 and 3 both show the third. There must be at least one picture.
    const int shown = std::clamp<int>(goods.goodsType, 0, std::ssize(pictures_) - 1);
    for (const auto& picture : pictures_) picture->SetActive(picture == pictures_[shown]);
    // `tip` has the value 1 and takes sprite 0; a `gift` has no sprite and would throw.
    for (const auto& logo : logoImgs_) logo->SetSprite(sprites_.at(static_cast<int>(goods.type) - 1));
    for (const auto& amount : valeTexts_) amount->SetText(Extend::ToBigNum(goods.value).ToString());
    markObj_->SetActive(goods.off > 0);
    spMarkText_->SetText(fmt::format("{:g}%\n<size=20>OFF</size>", goods.off * 100));
}

void NorPayCon::Init() {
    for (const auto& goods : TKCross::StoreConfigManager::I().GoodsInfoPairs().at(TKCross::EGoodsType::tip)) {
        // The first run finds an empty entry and makes the cell; later runs refill the same one.
        Ref<NormalPayCell>& cell = optionPair_[goods.id];
        if (!cell) cell = optionPrefab_.Instantiate<NormalPayCell>(content_);
        cell->Fill(goods);
        cell->clickCall = {this, &NorPayCon::Grant};
    }
}

void NorPayCon::Grant(const std::string& id) {
    ChangeTips(TKCross::StoreConfigManager::I().GoodsInfoPair().at(id).value, id);
    NotifyShop(ShopNotice::PacksChanged);
}

}  // namespace tricklet
