/*
 * Checks the rules of the detective mode piece by piece: how case files and their texts are read,
 * which cases a platform lists, what a tap hits, and how hearts are lost, saved and given back.
 * The heart tests pass in a fixed time instead of asking a clock, and they save a stock before
 * they make a Hearts object from it. The last test goes through the text table of each language
 * and holds it against the English one.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Store.h"
#include "modes/detective/BuildConfig.h"
#include "modes/detective/CaseData.h"
#include "modes/detective/DetectiveGame.h"
#include "modes/detective/Dialogs.h"
#include "modes/detective/Hearts.h"
#include "modes/template/module/ModeConfig.h"
#include "modes/template/text/Lang.h"
#include "support/TestEngine.h"

namespace tricklet::Detective {
namespace {

using Names = std::vector<std::string>;

TEST(DetectiveData, TheVersionSaysHowToReadTheDoubtsWhereverItStands) {
    // Without a version a doubt is a single string, and in versions 2 and 3 it is a list. The
    // second case has its version after decrypt, so the reader cannot settle the form of the
    // doubts from the order of the keys.
    const std::tuple<const char*, Names, Names> cases[] = {
        {R"({"decrypt": {"1": "a", "2": "b"}})", {"a"}, {"b"}},
        {R"({"decrypt": {"1": ["a", "c"], "2": ["b"]}, "version": 2})", {"a", "c"}, {"b"}},
        {R"({"version": 3, "decrypt": {"1": ["a", "c"], "2": []}})", {"a", "c"}, {}},
    };
    for (const auto& [text, first, second] : cases) {
        const GameConfig config(text);
        EXPECT_EQ(config.decrypt.at("1"), first) << text;
        EXPECT_EQ(config.decrypt.at("2"), second) << text;
    }
    // An unknown version is no error and leaves the doubts empty, while a string where version 2
    // expects a list throws.
    EXPECT_TRUE(GameConfig(R"({"decrypt": {"1": ["a"]}, "version": 4})").decrypt.empty());
    EXPECT_THROW(GameConfig(R"({"version": 2, "decrypt": {"1": "a"}})"), std::exception);
    EXPECT_THROW(GameConfig("[1, 2]"), Error);
}

TEST(DetectiveData, PartsKeepTheirOrderAndDefaults) {
    // The values of hideList become a plain list and its keys are dropped. The empty second part
    // is kept with default values, so a part's index still matches its place in the file.
    const GameConfig config(R"({"scale": 1.5, "hideList": {"x": "door", "y": "lamp"},
        "part": [{"name": "door", "width": 90, "dx": 4.5}, {}]})");
    EXPECT_EQ(config.hideList, (Names{"door", "lamp"}));
    ASSERT_EQ(config.part.size(), 2u);
    EXPECT_EQ(config.part[0].width, 90);
    EXPECT_FLOAT_EQ(config.part[0].dx, 4.5f);
    EXPECT_EQ(config.part[1].nodeName, "");
    EXPECT_FLOAT_EQ(config.scale, 1.5f);
    EXPECT_EQ(config.version, 1);
}

TEST(DetectiveData, ALanguageThatACaseLacksShowsEnglish) {
    const GameJsonData texts(R"({"title": {"en": "Cake", "fr": "Gâteau"}, "storyDsc": {"en": "Gone."},
        "doubts": {"en": ["Who?", "How?"]}, "turly": {"en": ["Milo.", "Crumbs."]}, "tips": {"en": ["Look.", "Floor."]}})");
    // Only the title has French here, yet the bean can be made, so the fallback to English works
    // field by field.
    EXPECT_EQ(texts.BeanFor("fr").GetTitle(), "Gâteau");
    const GameBean bean = texts.BeanFor("ja");
    EXPECT_EQ(bean.GetTitle(), "Cake");
    EXPECT_EQ(bean.GetCount(), 2);
    EXPECT_EQ(bean.GetTip(1), "Floor.");

    // One answer for two doubts, a title without English, and a string where a list belongs. The
    // throw may come from reading the text or from making the bean; the check covers both.
    const char* faults[] = {
        R"({"title": {"en": "Cake"}, "storyDsc": {"en": "Gone."}, "doubts": {"en": ["Who?", "How?"]},
            "turly": {"en": ["Milo."]}, "tips": {"en": ["Look.", "Floor."]}})",
        R"({"title": {"fr": "Gâteau"}, "storyDsc": {"en": "Gone."}, "doubts": {"en": ["Who?"]},
            "turly": {"en": ["Milo."]}, "tips": {"en": ["Look."]}})",
        R"({"doubts": {"en": "Who?"}})",
    };
    for (const char* text : faults) EXPECT_THROW(GameJsonData(text).BeanFor("en"), std::exception) << text;
}

TEST(DetectiveData, TheJrttStoreGetsAShorterList) {
    Modes::ModeConfig config = Modes::DetectiveConfig();
    config.ResList = BuildConfig::ResList;
    config.platforms = {"jrtt"};
    config.leftOutOnPlatforms = BuildConfig::LeftOutOnJrtt;
    // The short list leaves out eight of 43 cases: 10, 5 and 11 no longer follow 19, and 4, 1 and
    // 3 move up. The upper-case spelling gets the full list, so platform names are matched by
    // case.
    const std::tuple<const char*, int, std::vector<int>> cases[] = {
        {"jrtt", 35, {18, 19, 4, 1, 3}}, {"", 43, {18, 19, 10, 5, 11}}, {"JRTT", 43, {18, 19, 10, 5, 11}}};
    for (const auto& [platform, count, first] : cases) {
        Modes::BuildConfig build(config);
        build.InitData(platform);
        EXPECT_EQ(build.GetResListCount(), count) << platform;
        EXPECT_EQ(std::vector<int>(build.GetResList().begin(), build.GetResList().begin() + 5), first)
            << platform;
    }
    EXPECT_FALSE(BuildConfig::GetGameResName(13));
    EXPECT_FALSE(BuildConfig::GetHomeItemImgName(13));
    EXPECT_EQ(BuildConfig::GetGameResName(9), "guanliyuan-2");
    EXPECT_EQ(BuildConfig::GetHomeItemImgName(19), "detective_case_16");
}

TEST(DetectiveData, ATapCountsInsideANodeOrStrictlyNearItsCentre) {
    const TestEngine engine;
    const Ref<Node> node = Scene::I().Canvas().CreateChild("clue");
    node->SetSize({40, 40});
    node->SetPosition({500, 500});
    // The node reaches 20 units from its centre, but a tap counts up to just under 60 along each
    // axis. The point 59.9 off on both axes hits although it is almost 85 away, so the area is a
    // square and not a circle, and exactly 60 misses.
    const std::pair<Vec2, bool> cases[] = {{{560, 500}, false},
                                           {{500, 440}, false},
                                           {{559.9f, 559.9f}, true},
                                           {{519, 481}, true},
                                           {{620, 620}, false}};
    for (const auto& [tap, hit] : cases)
        EXPECT_EQ(DetectiveGame::Hits(*node, tap), hit) << tap.x << "," << tap.y;
    node->SetSize({600, 300});
    // 290 and 140 units off the centre is too far for the near rule, but inside the node's half
    // size of 300 by 150. Being inactive makes no difference to the result.
    EXPECT_TRUE(DetectiveGame::Hits(*node, {790, 640}));
    node->SetActive(false);
    EXPECT_TRUE(DetectiveGame::Hits(*node, {790, 640}));
}

TEST(DetectiveData, TheFailureCountdownRoundsHalvesToEven) {
    // Both 9.5 and 8.5 go to the even neighbour, 10 and 8. Slightly below zero must show "0" and
    // not "-0".
    const std::pair<float, const char*> cases[] = {
        {10, "10"}, {9.5f, "10"}, {8.5f, "8"}, {8.6f, "9"}, {-0.4f, "0"}};
    for (const auto& [left, shown] : cases)
        EXPECT_EQ(GetLoveDialog::CountdownLine("Exit the level after {0} seconds", left),
                  fmt::format("Exit the level after {} seconds", shown));
}

/// The heart stock, on a fresh store, at a clock that the test sets.
class HeartsTest : public testing::Test {
protected:
    static constexpr std::int64_t kNow = 1'700'000'000'000, kMinute = 60'000;

    // The time is saved as a string, since milliseconds of this size do not fit a 32-bit int.
    void Save(int stock, std::int64_t last) {
        Store::I().SetInt("vm_del_global_heart", stock);
        Store::I().SetString("vm_del_global_heart_last_time", std::to_string(last));
    }
    Hearts Stock() { return Hearts(saves); }
    std::int64_t Last() const { return saves.GetGlobalHeartLastTime(); }

    // The order matters: members are made from the top down, so the engine is there before the
    // saves, and modePrefs before the saves that are built on it.
    TestEngine engine;
    Modes::PrefsData modePrefs{"del"};
    PrefsData saves{modePrefs};
};

TEST_F(HeartsTest, TheClockBringsOneEveryTwoMinutesUpToFive) {
    struct Case {
        int stock;
        std::int64_t ago;
        int after;
        std::optional<std::string> countdown;
        std::int64_t last;
    };
    // Take 2 hearts and 3 minutes: one interval fits, so the stock is 3 and the last time moves on
    // by two minutes to one minute ago. That leftover minute counts towards the next heart, hence
    // "01:00". On reaching five the last time becomes now, and a stock already above five keeps
    // both its hearts and its time.
    const Case cases[] = {
        {0, kNow, 5, {}, kNow},  // the first visit: the last time is "0"
        {3, 5 * kMinute, 5, {}, kNow},
        {2, 3 * kMinute, 3, "01:00", kNow - kMinute},
        {4, kMinute / 2, 4, "01:30", kNow - kMinute / 2},
        // A clock set back takes nothing, and the heart on its way starts again.
        {2, -10 * kMinute, 2, "02:00", kNow},
        {7, 9 * kMinute, 7, {}, kNow - 9 * kMinute},
    };
    for (const Case& c : cases) {
        Save(c.stock, kNow - c.ago);
        Hearts hearts = Stock();
        hearts.CheckHeartTimeDown(kNow);
        EXPECT_EQ(hearts.Stock(), c.after) << c.stock << " hearts, " << c.ago << " ms ago";
        // The text is read only while a countdown runs; the optional checks in one go whether
        // there is one and what it says.
        EXPECT_EQ(hearts.IsCounting() ? std::optional(hearts.CountdownText()) : std::nullopt, c.countdown)
            << c.stock;
        EXPECT_EQ(Last(), c.last) << c.stock;
        EXPECT_EQ(saves.GetGlobalHeart(), c.after);
    }
}

TEST_F(HeartsTest, AMissFromAFullStockStartsTheClockAndTwoMinutesOfStepsBringTheHeartBack) {
    Save(5, kNow - 30 * kMinute);
    Hearts hearts = Stock();
    hearts.CheckHeartTimeDown(kNow);
    hearts.Lose();
    EXPECT_FALSE(hearts.AfterLoss(kNow));
    EXPECT_EQ(hearts.Stock(), 4);
    EXPECT_EQ(saves.GetGlobalHeart(), 4);
    // The half hour spent with a full stock earns nothing: the two minutes begin with the miss.
    EXPECT_EQ(Last(), kNow);
    EXPECT_EQ(hearts.CountdownText(), "02:00");

    int steps = 0;
    while (!hearts.Tick(Time::kStep, kNow) && steps < 10'000) ++steps;
    // The tick that brings the heart ends the loop before it is counted, hence the one added. The
    // limit of 10,000 keeps a heart that never comes from hanging the test.
    EXPECT_EQ(steps + 1, 120 * Time::kStepsPerSecond);
    EXPECT_EQ(hearts.Stock(), 5);
    EXPECT_FALSE(hearts.IsCounting());
}

TEST_F(HeartsTest, ACatchUpToFullLeavesNoCountdownBehind) {
    Save(3, kNow);
    Hearts hearts = Stock();
    hearts.CheckHeartTimeDown(kNow);
    ASSERT_TRUE(hearts.IsCounting());
    hearts.CheckHeartTimeDown(kNow + 5 * kMinute);
    EXPECT_EQ(hearts.Stock(), 5);
    hearts.Lose();
    hearts.AfterLoss(kNow + 5 * kMinute);
    EXPECT_TRUE(hearts.IsCounting());
    // Five minutes had brought two hearts with one minute over. That minute must not shorten the
    // new countdown, which starts at the full two.
    EXPECT_EQ(hearts.CountdownText(), "02:00");
}

TEST_F(HeartsTest, RewardsGoBeyondFullAndTheLastMissSaysSo) {
    Save(1, kNow);
    Hearts hearts = Stock();
    hearts.Lose();
    // True means that the last heart is gone, which is the case when 1 goes down to 0.
    EXPECT_TRUE(hearts.AfterLoss(kNow));
    hearts.AddLoveClue(10, kNow);
    EXPECT_EQ(hearts.Stock(), 10);
    EXPECT_FALSE(hearts.IsCounting());
    hearts.Lose();
    EXPECT_FALSE(hearts.AfterLoss(kNow));
    // The stock went from 10 to 9, still above five, so no clock starts.
    EXPECT_FALSE(hearts.IsCounting());
    // The sum stops at both ends: 9 less 20 gives 0, and adding to the largest int leaves it there
    // instead of overflowing.
    EXPECT_EQ(saves.AddGlobalHeart(-20), 0);
    Save(std::numeric_limits<int>::max(), kNow);
    EXPECT_EQ(saves.AddGlobalHeart(10), std::numeric_limits<int>::max());
}

TEST_F(HeartsTest, SavesInBadShapeReadAsTheirDefaults) {
    const std::pair<const char*, Store::Value> cases[] = {
        {"vm_del_global_heart_last_time", std::string("soon")},
        {"vm_del_global_heart_last_time", std::string("-5")},
        {"vm_del_global_heart_last_time", 12},
        {"vm_del_global_heart", std::string("lots")},
        {"vm_del_global_heart", -3},
        {"vm_del_show_click_guide", std::string("yes")}};
    // One bad value is stored at a time and deleted again, so in each round the other keys are
    // missing and have to give their defaults as well.
    for (const auto& [key, value] : cases) {
        Store::I().Set(key, value);
        EXPECT_EQ(saves.GetGlobalHeartLastTime(), 0) << key;
        EXPECT_EQ(saves.GetGlobalHeart(), 0) << key;
        EXPECT_TRUE(saves.IsShowClickGuide()) << key;
        Store::I().Delete(key);
    }
    EXPECT_FALSE(saves.IsTipLevel(18, 0));
}

TEST(DetectiveTexts, EveryLanguageHasTheSameKeysUnderTheirRules) {
    const TestEngine engine;
    const std::string nbsp = "\u00a0";
    const auto english = nlohmann::json::parse(Content::Read("Assets/Del/Texts/en.json"));
    ASSERT_EQ(english.size(), 74u);
    for (const Modes::Lang& lang : Modes::Lang::kAll) {
        const auto table =
            nlohmann::json::parse(Content::Read(fmt::format("Assets/Del/Texts/{}.json", lang.code)));
        // With equal sizes, the lookup of each key in the English table below settles that the
        // keys are the same: a key that English lacks would throw there.
        EXPECT_EQ(table.size(), 74u) << lang.code;
        int sameAsEnglish = 0;
        for (const auto& [key, value] : table.items()) {
            const std::string text = value.get<std::string>();
            const bool placeholder = key == "ui_UI_D_title_ad_8" || key == "ui_UI_D_title_ad_2";
            // Two texts take a number and must hold exactly one brace, the one in "{0}". A brace
            // in another text fails.
            EXPECT_EQ(std::ranges::count(text, '{'), placeholder ? 1 : 0) << lang.code << " " << key;
            if (placeholder) {
                EXPECT_NE(text.find("{0}"), std::string::npos) << lang.code << " " << key;
            }
            if (key == "ui_UI_D_title_ad_7") {
                EXPECT_EQ(std::ranges::count(text, '3'), 1) << lang.code;
            }
            const bool spaced = text.find(nbsp) != std::string::npos;
            const bool mayBeSpaced = lang.code == "en" || lang.code == "fr" || lang.code == "id" ||
                                     lang.code == "ko" || lang.code == "ms";
            EXPECT_TRUE(!spaced || mayBeSpaced) << lang.code << " " << key;
            EXPECT_EQ(text.find('\n'), std::string::npos) << lang.code << " " << key;
            std::string wording = english.at(key).get<std::string>();
            // The English wording is compared with plain spaces, so a text copied without the
            // non-breaking ones still counts as the same.
            for (std::size_t at; (at = wording.find(nbsp)) != std::string::npos;)
                wording.replace(at, nbsp.size(), " ");
            sameAsEnglish += text == wording;
        }
        if (lang.code == "hindi") {
            // An exact count, so translating one more Hindi entry, or rewording an English one
            // that Hindi repeats, means changing this number too.
            EXPECT_EQ(sameAsEnglish, 33);
        }
        if (lang.code == "fr") {
            EXPECT_NE(table.at("ui_title_chapter_1").get<std::string>().find(nbsp), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace tricklet::Detective
