/*
 * Checks the data a mode is built from without opening a screen: the length of its level order on
 * a given store, its saved progress, the places adverts get among the cards, and its texts. Each
 * test runs a table of inputs and expected results through one small piece of that data. Tests
 * that read the store or the content make a TestEngine first. Two of them read the JSON sources
 * directly, so a missing language shows even where a lookup would fall back to English.
 */
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Store.h"
#include "modes/template/home/HomeListBase.h"
#include "modes/template/module/PrefsData.h"
#include "modes/template/text/Lang.h"
#include "support/TestEngine.h"

namespace tricklet::Modes {
namespace {

// The platform name is matched with its case: "tiktok" cuts Fool from 15 levels to 13, while
// "TikTok" leaves it at 15. A store shortens only certain modes, so "mmy" leaves Fool alone.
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

TEST(ModeData, ProgressBelowTheFirstLevelReadsAsNoneSolved) {
    const TestEngine engine;
    const PrefsData prefs("storm");
    // Text is not parsed, so a saved "3" reads as 0. There is no upper limit here: 99 comes back
    // as 99.
    const std::pair<Store::Value, int> cases[] = {
        {-1, 0}, {std::numeric_limits<int>::min(), 0}, {std::string("3"), 0}, {0, 0}, {7, 7}, {99, 99}};
    for (const auto& [saved, read] : cases) {
        Store::I().Set("vm_storm_cur_level", saved);
        EXPECT_EQ(prefs.GetCurLevel(), read);
    }
}

// With a count of 4, an advert may stand at 4, right behind the last card, and the next one at 5.
// A 5 on its own would leave a gap and is dropped, as are negative positions and a second advert
// for a taken cell.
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
        // GetText reads the language at each call, so one Module serves all the cases. Codes are
        // matched exactly: "zh-hant" finds no table and gives English.
        fool.build.curLang = code;
        EXPECT_EQ(fool.texts.GetText("ui_home_title"), title);
    }
    EXPECT_THROW(fool.texts.GetText("ui_missing"), Error);
}

TEST(ModeData, EveryTextOfAModeIsWrittenInEveryLanguage) {
    const TestEngine engine;
    std::vector<std::string> sources = Content::List("Assets/Fool");
    for (const char* mode : {"Assets/Storm", "Assets/Mom"})
        std::ranges::copy(Content::List(mode), std::back_inserter(sources));
    for (const std::string& address : sources) {
        if (!address.ends_with("mode-texts.json")) continue;
        const auto source = nlohmann::json::parse(Content::Read(address));
        for (const auto& [key, texts] : source.items()) {
            for (const Lang& lang : Lang::kAll)
                EXPECT_TRUE(texts.contains(lang.code)) << address << ": " << key << " in " << lang.code;
        }
    }
}

// Each of Brainstorm's tables holds its 49 keys and no others, and the English words stand as written.
TEST(ModeData, BrainstormsTablesHoldItsKeysAlone) {
    const TestEngine engine;
    Module storm(StormConfig());
    std::set<std::string> keys;
    for (int level = 1; level <= 16; ++level) {
        keys.insert(fmt::format("ui_level_{}_title", level));
        if (level <= 5)
            keys.insert({fmt::format("ui_level_{}_tip", level), fmt::format("ui_level_{}_pass", level)});
    }
    for (const char* key : {"ui_replay",          "ui_tip_title",     "ui_i_know",   "ui_over_title",
                            "ui_lucky_open",      "ui_challenge_suc", "ui_btn_get",  "ui_home_title",
                            "ui_use_skip_tip",    "ui_store",         "ui_pause",    "ui_go_play_other_game",
                            "ui_game_over_title", "ui_video",         "ui_continue", "ui_more_game",
                            "ui_skip_content",    "ui_home",          "ui_watch_ad", "ui_skip_title",
                            "ui_UI_tip_feedback", "ui_buy",           "ui_UI_tip_no"})
        keys.insert(key);
    // 16 titles, 5 tips, 5 pass texts and 23 other keys make 49. The set swallows duplicates, so a
    // key listed twice would show here as a smaller number.
    ASSERT_EQ(keys.size(), 49u);
    for (const Lang& lang : Lang::kAll) {
        const auto table = nlohmann::json::parse(Content::Read(storm.paths.TextTable(lang.code)));
        std::set<std::string> held;
        for (const auto& [key, text] : table.items()) held.insert(key);
        EXPECT_EQ(held, keys) << lang.code;
    }
    const std::pair<const char*, const char*> english[] = {
        {"ui_level_6_title", "Corn"},
        {"ui_challenge_suc", "You're great, challenge succeeded\uFF01"},
        {"ui_level_5_pass", "You have the strengh to lose weight when you are full"}};
    storm.build.curLang = "en";
    for (const auto& [key, text] : english) EXPECT_EQ(storm.texts.GetText(key), text);
    // Only levels 1 to 5 have a tip, so asking for the sixth must throw, even in English.
    EXPECT_THROW(storm.texts.GetText("ui_level_6_tip"), Error);
}

}  // namespace
}  // namespace tricklet::Modes
