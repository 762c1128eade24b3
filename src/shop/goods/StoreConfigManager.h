#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Manager.h"
#include "framework/storage/JsonFields.h"

namespace tricklet::TKCross {

enum class EGoodsType { gift, tip, ap, coin };
/// The slots of those two types.
enum class EAp { ap_1, ap_2, ap_3, ap_4 };
enum class ECoin { coin_1, coin_2, coin_3, coin_4 };

/// A pack that the shop can offer.
struct GoodsInfo {
    std::string id;
    EGoodsType type = EGoodsType::gift;
    /// Its slot among the packs of its type.
    int goodsType = 0;
    int value = 0;
    /// The discount to show, as a fraction; 0 for none.
    float off = 0;

    void Bind(Kestrel::JsonFields& f) {
        f("id", id)("type", type)("goodsType", goodsType)("value", value)("off", off);
    }
};

/// The goods catalogue, "Config/GoodsConfig". While that is missing or unsound, `I` throws.
class StoreConfigManager : public Kestrel::Manager {
public:
    static StoreConfigManager& I() { return Shared<StoreConfigManager>(); }
    StoreConfigManager();

    /// By type, in the order of the file.
    const std::map<EGoodsType, std::vector<GoodsInfo>>& GoodsInfoPairs() const { return byType_; }
    const std::map<std::string, GoodsInfo>& GoodsInfoPair() const { return byId_; }

private:
    std::map<EGoodsType, std::vector<GoodsInfo>> byType_;
    std::map<std::string, GoodsInfo> byId_;
};

}  // namespace tricklet::TKCross
