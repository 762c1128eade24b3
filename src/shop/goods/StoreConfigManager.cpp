/*
 * Reads the catalogue once, in the constructor, and files a copy of each pack under its id and
 * under its type. Any flaw throws before the manager exists.
 */
#include "shop/goods/StoreConfigManager.h"

#include "engine/Log.h"
#include "engine/assets/Content.h"
#include "framework/storage/JsonUtils.h"

namespace tricklet::TKCross {

StoreConfigManager::StoreConfigManager() {
    constexpr std::string_view kAddress = "Config/GoodsConfig.json";
    const auto catalogue = Kestrel::JsonUtils::ToObject<std::vector<GoodsInfo>>(Content::Read(kAddress));
    if (!catalogue) throw Error("{} is no list of goods", kAddress);

    for (const GoodsInfo& goods : *catalogue) {
        if (!byId_.emplace(goods.id, goods).second) throw Error("{} lists \"{}\" twice", kAddress, goods.id);
        std::vector<GoodsInfo>& ofType = byType_[goods.type];
        // Slots need only differ within a type: a `tip` and a `coin` may both have slot 0.
        if (std::ranges::count(ofType, goods.goodsType, &GoodsInfo::goodsType) > 0)
            throw Error("{}: the slot of \"{}\" is taken", kAddress, goods.id);
        ofType.push_back(goods);
    }
}

}  // namespace tricklet::TKCross
