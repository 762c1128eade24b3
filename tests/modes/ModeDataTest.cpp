#include <nlohmann/json.hpp>

#include "modes/template/home/HomeListBase.h"
#include "modes/template/text/Lang.h"
#include "support/TestEngine.h"

namespace tricklet::Modes {
namespace {

TEST(ModeData, SomeStoresGetAShorterOrder) {
    const std::tuple<ModeConfig, const char*, int> cases[] = {
        {FoolConfig(), "", 15},    {FoolConfig(), "tiktok", 13}, {FoolConfig(), "TikTok", 15},
        {FoolConfig(), "mmy", 15}, {MomConfig(), "mmy", 14},     {StormConfig(), "tiktok", 16}};
    for (const auto& [config, platform, count] : cases) {
        BuildConfig build(config);
        build.InitData(platform);
        EXPECT_EQ(build.GetResListCount(), count) << config.type << " on " << platform;
    }
}

TEST(ModeData, AdvertsWithNoCellOfTheirOwnAreDropped) {
    using Cells = std::vector<int>;
    const std::pair<Cells, Cells> cases[] = {
        {{0, 3}, {0, 3}}, {{2, 2, 3}, {2, 3}}, {{4, 5}, {4, 5}}, {{5}, {}}, {{-1, 1, 1, 6}, {1}}};
    for (const auto& [asked, wanted] : cases) {
        std::vector<HostSDK::NativeAdData> ads;
        for (const int position : asked) ads.emplace_back().position = position;
        Cells placed;
        for (const auto& [cell, ad] : PlaceAds(ads, 4)) placed.push_back(cell);
        EXPECT_EQ(placed, wanted);
    }
}

TEST(ModeData, TextsFollowTheLanguageAndFallBackToEnglish) {
    const TestEngine engine;
    Module fool(FoolConfig());
    const std::pair<std::string_view, const char*> cases[] = {
        {Lang::FromHostName("Malay"), "Hari April Fool"},
        {Lang::FromHostName("ChineseTraditional"), "愚人節"},
        {Lang::FromHostName("Chinese"), "April Fools' Day"},
        {"zh-hant", "April Fools' Day"}};
    for (const auto& [code, title] : cases) {
        fool.build.curLang = code;
        EXPECT_EQ(fool.texts.GetText("ui_home_title"), title);
    }
    EXPECT_THROW(fool.texts.GetText("ui_missing"), Error);
}

TEST(ModeData, EveryFoolTextIsWrittenInEveryLanguage) {
    const TestEngine engine;
    for (const std::string& address : Content::List("Assets/Fool")) {
        if (!address.ends_with("mode-texts.json")) continue;
        const auto source = nlohmann::json::parse(Content::Read(address));
        for (const auto& [key, texts] : source.items()) {
            for (const Lang& lang : Lang::kAll)
                EXPECT_TRUE(texts.contains(lang.code)) << address << ": " << key << " in " << lang.code;
        }
    }
}

}  // namespace
}  // namespace tricklet::Modes
