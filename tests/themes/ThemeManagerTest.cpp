/*
 * Tests which theme configuration is used, which themes it offers, when they open, and how their
 * modules load and go. Most tests plant a configuration through the host's remote parameter or the
 * store's cache, boot the game, and then ask ThemeManager or look at the panels. The fixture
 * supplies small level and module files, so the results do not hang on the shipped levels.
 */
#include "app/MainSubType.h"
#include "app/progress/ProfitManager.h"
#include "app/progress/UserDataManager.h"
#include "engine/draw/Text.h"
#include "support/TestGame.h"
#include "themes/ThemeManager.h"
#include "themes/modules/ExThemeSceneManager.h"
#include "themes/panels/ThemeOption.h"

namespace tricklet {
namespace {

using testing::ElementsAre;
// Must equal the key that ThemeConfigs uses, or the planted caches would not be found.
constexpr const char* kCacheKey = "ThemeConfigSaveKey_2.1.9.0";

class Themes : public TestGame {
protected:
    /// Three sets have levels, and one module works.
    void SetUp() override {
        // These files lie in the engine's own temporary folder, so a test that calls Restart has
        // to add them again.
        engine->AddContent("LevelConfig.json", R"({"xmas": ["1"], "health": ["1"], "game99": ["1"]})");
        engine->AddContent(std::string(ThemeOf(LevelType::storm).homeList), R"({"name": "stormHome"})");
    }

    void BootWith(const std::string& themes) {
        // Version 9 is above the built-in 1.0, so with nothing cached the remote themes are the
        // ones used. The parameter has to be set before the game boots.
        host->SetRemoteParameter("THEME_CONFIG_2", R"({"version": "9", "themes": [)" + themes + "]}");
        Boot();
    }

    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const ThemeConfig& theme : ThemeManager::I().GetThemeConfigs()) names.push_back(theme.name);
        return names;
    }
};

// A cached 2 is kept even against a remote 3, but a cached 0.5, being below the built-in 1.0,
// gives way to that 3, which is then cached. With 0.5 cached and 0.6 remote, neither reaches 1.0:
// the built-in one is chosen and the cache stays at 0.5. Versions that are not plain numbers, such
// as 2.x and new, lose to the built-in one and are not written to the cache.
TEST_F(Themes, ChoosesBetweenCachedRemoteAndBuiltInConfigurations) {
    const auto config = [](const std::string& version) {
        return version.empty() ? "" : R"({"version": ")" + version + "\"}";
    };
    const struct {
        std::string cached, remote, chosen, cachedAfter;
    } cases[] = {
        {"", "", "1.0", ""},       {"", "1.0.0", "1.0.0", "1.0.0"},
        {"", "0.9", "1.0", ""},    {"", "2.x", "1.0", ""},
        {"2", "3", "2", "2"},      {"0.5", "", "0.5", "0.5"},
        {"0.5", "3", "3", "3"},    {"0.5", "0.6", "1.0", "0.5"},
        {"new", "", "1.0", "new"},
    };
    Boot();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.cached + " / " + each.remote);
        Store::I().SetString(kCacheKey, config(each.cached));
        host->SetRemoteParameter("THEME_CONFIG_2", config(each.remote));
        ThemeData saved;
        EXPECT_EQ(ThemeConfigs::Choose(saved).version, each.chosen);
        EXPECT_EQ(Store::I().GetString(kCacheKey), config(each.cachedAfter));
    }
}

// A sound cache of version 0.5 is chosen when there is no remote one, as the table above has it.
// Getting 1.0 here therefore means that the themes themselves were refused: for values of the
// wrong kind, an empty name, or a negative reward or limit.
TEST_F(Themes, ADamagedCacheGivesWayToTheBuiltInConfiguration) {
    Boot();
    for (const std::string themes :
         {R"([{"name": -1, "sort": "x"}, {"name": ""}])", R"([{"name": "storm", "reward": -2147483648}])",
          R"([{"name": "storm", "limitValue": -1}])"}) {
        SCOPED_TRACE(themes);
        Store::I().SetString(kCacheKey, R"({"version": "0.5", "themes": )" + themes + "}");
        ThemeData saved;
        EXPECT_EQ(ThemeConfigs::Choose(saved).version, "1.0");
    }
}

// The first xmas wins over its repeat, so the reward is 1 and not 7. The nameless entry and moon
// are dropped, fleeOut and casino have no levels in the fixture's file, and health is ignored in
// the US, where the phone's en_US locale puts it. Storm counts through its module's home list, and
// its sort of 1 places it before xmas.
TEST_F(Themes, OffersOnlyKnownThemesThatHaveLevelsInThisRegion) {
    BootWith(
        R"({"name": "xmas", "sort": 2, "reward": 1}, {"name": "xmas", "reward": 7}, {"sort": 1}, {"name": "moon"},
                {"name": "storm", "sort": 1}, {"name": "fleeOut"}, {"name": "casino"}, {"name": "health", "ignored": ["US"]})");
    EXPECT_THAT(Listed(), ElementsAre("storm", "xmas"));
    EXPECT_EQ(ThemeManager::I().GetThemeItemWithName("xmas")->reward, 1);
}

TEST_F(Themes, AnnouncesOneThemeAtATimeAndLevelsBeforeVideos) {
    BootWith(R"({"name": "xmas", "unlockType": 1, "limitValue": 2}, {"name": "health", "limitValue": 3},
                {"name": "game99", "limitValue": 4})");
    ThemeManager& themes = ThemeManager::I();
    EXPECT_FALSE(themes.CheckNextIsTheme());

    // Three levels reach the limit of health, and a count of 2 reaches that of xmas. Each call
    // opens one theme, health first although xmas is listed first. The third call finds nothing,
    // since game99 asks for 4.
    UserDataManager::I().GetUserData().RaiseTallestCompletedLvNormal(3);
    ProfitManager::I().GetProfitData().SetIncentiveCount(2);
    EXPECT_TRUE(themes.CheckNextIsTheme());
    EXPECT_TRUE(themes.GetThemeIsOpen(LevelType::health));
    EXPECT_FALSE(themes.GetThemeIsOpen(LevelType::xmas));
    EXPECT_TRUE(themes.CheckNextIsTheme());
    EXPECT_TRUE(themes.GetThemeIsOpen(LevelType::xmas));
    EXPECT_FALSE(themes.CheckNextIsTheme());
}

TEST_F(Themes, AModuleStaysLoadedWhileHiddenAndGoesWhenAnotherThemeIsEntered) {
    Boot();
    ExThemeSceneManager& scenes = ExThemeSceneManager::I();
    int loaded = 0, released = 0;
    scenes.moduleReleased.Connect(&scenes, [&](LevelType) { ++released; });
    for (int visit = 0; visit < 2; ++visit) {
        // The callback counts loads, not visits: the second Play finds the module still there and
        // does not run it.
        scenes.Play(LevelType::storm, {&scenes, [&] { ++loaded; }});
        Wait(1);
        scenes.Hide();
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(released, 0);

    ThemeManager::I().GotoTheme(LevelType::xmas);
    EXPECT_EQ(released, 1);
    // Find returns hidden nodes too, as the gauge test below relies on, so null means that the
    // node is gone.
    EXPECT_FALSE(Panels().Find("ThemeModulesPanel")->GetNode().Find("stormHome"));
}

TEST_F(Themes, AModuleThatFailsToLoadLeadsHome) {
    engine->AddContent(std::string(ThemeOf(LevelType::mom).homeList), R"({"NoSuchClass": {}})");
    Boot();
    ThemeManager::I().GotoTheme(LevelType::mom);
    Wait(1);
    // Takes the one expected error out of the engine, whose destructor would otherwise fail the
    // test.
    EXPECT_EQ(engine->TakeErrors().size(), 1u);
    EXPECT_TRUE(Game::IsUp());
    EXPECT_TRUE(Panels().CheckPanelShow("MainPanel"));
    EXPECT_FALSE(Panels().CheckPanelShow("ThemeModulesPanel"));
}

TEST_F(Themes, AWatchedVideoOpensTheDetectiveTab) {
    engine->AddContent(std::string(ThemeOf(LevelType::detective).homeList), "{}");
    BootWith(R"({"name": "detective", "limitValue": 30})");
    Panels().ShowPanel("MainPanel", {MainSubType::listNormal});
    Panels().Notification("MainPanel", MainNotice::TapDetectiveTab);
    Wait(2);
    EXPECT_FALSE(ThemeManager::I().GetThemeIsOpen(LevelType::detective));

    // This tap steps the engine alone. The host moves on only in the Wait that follows, which
    // leaves time for the video and the change of panels.
    engine->Tap(Panels().Find("DetectiveGuidePanel")->GetNode().Find("watch")->Position());
    Wait(10);
    EXPECT_TRUE(ThemeManager::I().GetThemeIsOpen(LevelType::detective));
    EXPECT_TRUE(Panels().CheckPanelShow("ThemeModulesPanel"));
    EXPECT_FALSE(Panels().CheckPanelShow("DetectiveGuidePanel"));
}

// Health has a limit of 4, which also appears in its text as No.4. Xmas has a limit of 0 and
// game99 is not configured at all, so both open the panel with the gauge hidden.
TEST_F(Themes, AGuideShowsProgressOnlyTowardsALimit) {
    BootWith(R"({"name": "xmas", "limitValue": 0}, {"name": "health", "limitValue": 4})");
    const struct {
        std::string theme;
        bool gauge;
    } cases[] = {{"health", true}, {"xmas", false}, {"game99", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.theme);
        Panels().ShowPanel("ThemeGuidePanel", {each.theme});
        Wait(1);
        const Ref<Node> gauge = Panels().Find("ThemeGuidePanel")->GetNode().Find("gauge");
        EXPECT_EQ(gauge->IsActive(), each.gauge);
        // The condition is in dark ink, and its level stands out in amber.
        if (each.gauge) {
            EXPECT_THAT(gauge->Find("condition")->Get<Text>()->GetText(),
                        testing::MatchesRegex("<color=#323232>.*<color=#FFA700>No.4<color=#323232>.*"));
        }
        Panels().HidePanel("ThemeGuidePanel");
        Wait(1);
    }
}

// The time of day is passed in and the counts are exact, so At must give the same numbers for the
// same arguments, whatever the clock says.
TEST(PlayerCounts, AtNoon) {
    const PlayerCounts counts = PlayerCounts::At(std::chrono::hours(12), 1);
    EXPECT_EQ(counts.tried, 32400);
    EXPECT_EQ(counts.won, 647);
}

}  // namespace
}  // namespace tricklet
