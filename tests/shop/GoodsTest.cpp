/*
 * Checks how BigNum turns numbers into short text, and how the goods catalogue is read when
 * StoreConfigManager is first asked for.
 */
#include "shop/goods/BigNum.h"
#include "shop/goods/StoreConfigManager.h"
#include "support/TestEngine.h"

namespace tricklet {

TEST(BigNumTest, PrintsThreeFiguresAndAUnit) {
    const std::pair<BigNum, std::string_view> cases[]{
        {BigNum(10), "10"},      {BigNum(1500), "1.5K"},  {BigNum(12345), "12.3K"}, {BigNum(999999), "1000K"},
        {BigNum(1125), "1.12K"}, {BigNum(-5, 2), "0M"},   {BigNum(0.5, 1), "500"},  {BigNum(1e18), "1ab"},
        {BigNum(1, 31), "1ba"},  {BigNum(1, 700), "1zz"}, {BigNum(7, -1), "7"},
    };
    // Units past the last and below the first are held at the ends: 700 prints zz, -1 prints a
    // plain 7. 999999 rounds to 1000 without moving up a unit.
    for (const auto& [number, text] : cases) EXPECT_EQ(number.ToString(), text);
}

TEST(GoodsTest, RefusesAnUnsoundCatalogueAndTriesAgain) {
    using TKCross::StoreConfigManager;
    TestEngine game;
    for (const char* unsound :
         {"{", R"([{"id": "a"}, {"id": "a", "goodsType": 1}])", R"([{"id": "a"}, {"id": "b"}])"}) {
        game.AddContent("Config/GoodsConfig.json", unsound);
        EXPECT_THROW(StoreConfigManager::I(), Error) << unsound;
    }

    // Content is read again after each refusal. Entry b comes first, as in the file, so sorting by
    // id would fail.
    game.AddContent(
        "Config/GoodsConfig.json",
        R"([{"id": "b", "type": 1, "goodsType": 1}, {"id": "a", "type": 1}, {"id": "c", "type": 3}])");
    const auto& tips = StoreConfigManager::I().GoodsInfoPairs().at(TKCross::EGoodsType::tip);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips.front().id, "b");
}

}  // namespace tricklet
