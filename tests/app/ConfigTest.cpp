/*
 * Checks how remote settings are read, and that bad ones cost no more than the part they spoil.
 * The tests place JSON on the host and ask the managers for the parsed result. They cover
 * defaults, values kept after the first good answer, and lists from which unusable or unwanted
 * entries are dropped.
 */
#include "app/config/ConfigManager.h"
#include "app/config/OnlineParamManager.h"
#include "app/services/promotion/AdInfoConfig.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using Config = TestGame;

TEST_F(Config, RubbishGivesTheDefaultsAndIsAskedForAgain) {
    ConfigManager& config = ConfigManager::I();
    // The five texts are nothing, a cut-off object, a list, a null and a bare word, none of which
    // is a JSON object.
    for (const char* rubbish : {"", "{", "[1]", "null", "yes"}) {
        SCOPED_TRACE(rubbish);
        for (const char* name : {"AdBubbleConfig", "AdGiftPlus", "TipHighLight"})
            host->SetRemoteParameter(name, rubbish);
        EXPECT_FALSE(config.GetBubbleConfig());
        EXPECT_FALSE(config.GetCurrentAdGiftConfig());
        EXPECT_EQ(config.GetTipHighLight().level, 10);
    }
    // The wrong type of `secs` costs only that field, which falls back to 30, while the level of 3
    // is kept.
    host->SetRemoteParameter("TipHighLight", R"({"level":3,"secs":"soon"})");
    EXPECT_EQ(config.GetTipHighLight().secs, 30);
    host->SetRemoteParameter("TipHighLight", R"({"level":4})");
    // The first usable answer is kept, so the later level of 4 is not picked up.
    EXPECT_EQ(config.GetTipHighLight().level, 3);
}

TEST_F(Config, TheFirstPackThatListsALevelHasItAndABrokenOneSpoilsNoOthers) {
    // The second entry lists no levels and the third is no object, so both are dropped. Level 5
    // stands in the first and the last entry and keeps the reward of the first.
    host->SetRemoteParameter(
        "AdGiftPlus", R"({"details":[{"nos":[5],"reward":1},{"reward":2},7,{"nos":[5,6],"reward":3}]})");
    const auto& packs = ConfigManager::I().GetCurrentAdGiftConfig().value().levelPckDetailPair;
    ASSERT_EQ(packs.size(), 2);
    EXPECT_EQ(packs.at(5).reward, 1);
    EXPECT_EQ(packs.at(6).reward, 3);
}

TEST_F(Config, InstalledAppsAreNotFeatured) {
    host->Override(R"({"installedApps":["a"]})");
    host->SetRemoteParameter("featured", R"({"isOpen":true,"AdInfos":[{"pck":"a"},{"pck":"b"}]})");
    std::string featured;
    const auto note = [&](const AdInfoConfig& list) {
        for (const AdInfoModel& app : list.AdInfos) featured += app.pck;
    };
    // The callback is registered first, so that it receives the list that InitAdConfig produces.
    ConfigManager::I().InitAdConfigCall({&*engine, note});
    ConfigManager::I().InitAdConfig();
    EXPECT_EQ(featured, "b");
}

TEST_F(Config, MenuEntriesAreOnUnlessTheHostListsOthers) {
    OnlineParamManager& params = OnlineParamManager::I();
    EXPECT_TRUE(params.Enable(ESettingMenu::Store));
    host->Override(R"({"menu":["Rate","TermsOfService"]})");
    // The host's list is read on start, so the override takes effect only through this call.
    params.OnStart();
    EXPECT_FALSE(params.Enable(ESettingMenu::Store));
    EXPECT_TRUE(params.Enable(ESettingMenu::TermsOfService));
}

}  // namespace
}  // namespace tricklet
