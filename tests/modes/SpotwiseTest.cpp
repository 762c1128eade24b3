/*
 * Runs the Spotwise mode inside the booted game and checks it from both sides: what its own
 * panels, tables and saves hold, and what it tells the host over the bus. Enter boots, registers
 * the spy, sets the tip balance and loads the mode; Play then shows the play panel for a level,
 * which arrives some steps later, so tests wait before they look at it. Release and Load take the
 * mode away and bring it back while the host keeps running. The first test needs none of this and
 * feeds text straight to the table parser.
 */
#include "app/config/ABTestManager.h"
#include "app/plugins/Themes.h"
#include "app/progress/ProfitManager.h"
#include "app/text/LanguageManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/connector/KestrelConector.h"
#include "framework/loading/AddressablesUtils.h"
#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWConector.h"
#include "modes/spotwise/SWDataManager.h"
#include "modes/spotwise/SWLanguageManager.h"
#include "modes/spotwise/panels/SWPlayPanel.h"
#include "support/TestGame.h"

namespace tricklet::Spotwise {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using Lines = std::vector<std::string>;
namespace Const = Kestrel::Kestrel_Const;

// The number is how many fields a row must have. Quotes around a field are dropped, and a line
// break inside them is kept as it is, \r included, while the one that ends a row is not part of
// any field. In the last case "2 c d" has no commas, never fills three fields and ends the table.
TEST(SpotwiseTables, RowsKeepEveryCharacterOfTheirFields) {
    const std::tuple<const char*, int, Rows> cases[] = {
        // A last row without a line break keeps its last character.
        {"1,a,b\n2,c,d", 3, {{"1", "a", "b"}, {"2", "c", "d"}}},
        {"1,a,b", 3, {{"1", "a", "b"}}},
        {"1,a,\"b\"", 3, {{"1", "a", "b"}}},
        // A quoted field holds commas and line breaks; the row after it is read as usual.
        {"1,\"Where, then?\r\nHere\",x\r\n2,b,y\r\n",
         3,
         {{"1", "Where, then?\r\nHere", "x"}, {"2", "b", "y"}}},
        // Two characters \n are a line break.
        {"1,t,one\\ntwo\\nthree\n", 3, {{"1", "t", "one\ntwo\nthree"}}},
        // A table that breaks ends there, with the rows before it.
        {"1,a,b\n2,\"open,c\n", 3, {{"1", "a", "b"}}},
        {"1,a,b\n2 c d\n", 3, {{"1", "a", "b"}}},
    };
    for (const auto& [text, columns, rows] : cases) {
        EXPECT_EQ(ParseTextAssetKeyValue(text, columns), rows) << text;
    }
}

/// The game booted with Spotwise loaded, as the theme list leaves it, and a listener on the bus.
class Spotwise : public TestGame {
protected:
    /// Notes what the mode tells the host of tips and of the levels' ends.
    struct Spy : Object, Kestrel::IMessageCall {
        // Notes are kept in order of arrival, so tests can compare order as well as content. The
        // sign in "tips -1" tells a payment from a gain.
        void OnMessageReceived(int id, const Kestrel::Args& objs) override {
            if (id == Const::TIPS_CHANGE) heard.push_back(fmt::format("tips {:+}", objs.Get<int>(0)));
            if (id == Const::BACKTOLIST) heard.push_back(fmt::format("list {}", objs.Get<std::string>(0)));
            if (id == Const::THEME_EXIT) heard.emplace_back("home");
            if (id == Const::DEPTH_LEVEL_EXIT) {
                heard.push_back(fmt::format("exit {} {}", objs.Get<std::string>(2), objs.Get<int>(3)));
            }
        }
        Lines heard;
    };

    // The order counts: the spy listens before the mode loads, and the balance is in place before
    // any panel can spend from it.
    void Enter(int tips = 0) {
        Boot();
        Kestrel::KestrelConector::I().RegisterMessageListerner(&spy);
        ProfitManager::I().GetProfitData().SetTips(tips);
        Load();
    }

    /// What the theme list does to enter, after the mode has been released or at first.
    void Load() {
        SWConector::I().LoadGame();
        Kestrel::AddressablesUtils::LoadingInvoke();
        Wait(0.5f);
    }

    void Release() {
        SWConector::I().Dispose();
        Step(2);
    }

    // A number is a place in the level order, counted from 0, and a string is a level's name. The
    // panel comes back at once, but its Level() is empty until loading is done.
    static Ref<SWPlayPanel> Play(Kestrel::Arg level) {
        const auto panel =
            Panels().ShowPanel(SWConector::kModuleType, SWPlayPanel::kName, {std::move(level)});
        return panel.As<SWPlayPanel>();
    }
    // The panel has to have been shown already, since the result of Find is used directly.
    static Ref<Node> Part(std::string_view panel, std::string_view path) {
        return Panels().Find(panel)->GetNode().Find(path);
    }
    /// Takes no time, so that two presses can fall in one step.
    static void Press(std::string_view panel, std::string_view button) {
        Part(panel, button)->Get<Button>()->onClick();
    }
    // Changes the balance without a message on the bus, so tests can play a payment made elsewhere
    // and still expect Heard() to be empty.
    static void SetTips(int tips) { ProfitManager::I().GetProfitData().SetTips(tips); }
    // Empties the notes as it returns them, so each call covers only what came since the last one.
    Lines Heard() { return std::exchange(spy.heard, {}); }

    Spy spy;
};

TEST_F(Spotwise, EverySoundThatTheModeNamesPlays) {
    Enter();
    const Lines clips = {SWAudioManager::CAT_PLAY,
                         SWAudioManager::PRINCESS_SINGING,
                         SWAudioManager::EAT_APPLE,
                         SWAudioManager::BALLOON_BOOM,
                         "btn_click",
                         "result_true",
                         "result_false"};
    for (const std::string& clip : clips) SWAudioManager::PlayOnce(clip);
    SWAudioManager::PlayWinClap();
    Step();
    // Booting and entering may have played sounds of their own, so only the last eight are
    // compared: the seven clips and the clap. The size is asserted first because stepping back
    // past the beginning of the vector would be undefined.
    Lines expected = clips;
    expected.emplace_back("clap");
    ASSERT_GE(speaker.played.size(), expected.size());
    EXPECT_EQ(
        Lines(speaker.played.end() - static_cast<std::ptrdiff_t>(expected.size()), speaker.played.end()),
        expected);
}

TEST_F(Spotwise, TextsFollowTheLanguageAfterTheModeWasReleased) {
    Enter();
    // This reference is used across both releases, so the text manager has to outlive the mode's
    // disposal.
    SWLanguageManager& texts = SWLanguageManager::I();
    EXPECT_EQ(texts.GetLevelTitle("Level_23"), "Find the butterfly");

    // Changed while the mode is away, and while it is back.
    Release();
    LanguageManager::I().ChangeCurLan(LanEnum::fr);
    Load();
    EXPECT_EQ(texts.GetLevelTitle("Level_23"), "Trouve le papillon");
    // This time the change comes after the reload, so the mode must listen for the language again
    // and not only read it while loading.
    Release();
    Load();
    LanguageManager::I().ChangeCurLan(LanEnum::en);
    EXPECT_EQ(texts.GetLevelTitle("Level_23"), "Find the butterfly");
}

TEST_F(Spotwise, OnlyANumberInTheTableNamesARow) {
    Enter();
    SWLanguageManager& texts = SWLanguageManager::I();
    EXPECT_NE(texts.GetLanguageData("Level_23"), nullptr);
    // A sign, a missing number, trailing letters and a number outside the table all find no row.
    // The row lookup then gives null, while the tips give an empty string that callers can show as
    // it is.
    for (const char* name : {"Level_-1", "Level_", "Level", "Level_x", "Level_2x", "Level_99999", ""}) {
        EXPECT_EQ(texts.GetLanguageData(name), nullptr) << name;
        EXPECT_EQ(texts.GetLevelTips(name), "") << name;
    }
}

TEST_F(Spotwise, APlaceOutsideTheOrderOpensAnEndOfIt) {
    Enter();
    const std::vector<std::string>& order = SWDataManager::I().LevelList();
    const std::tuple<Kestrel::Arg, std::string> cases[] = {
        {1, order[1]},
        {-1, order.front()},
        {999, order.back()},
        {"Level_42", "Level_42"},
    };
    for (const auto& [place, level] : cases) {
        Ref<SWPlayPanel> panel = Play(place);
        Wait(0.5f);
        ASSERT_TRUE(panel->Level()) << level;
        EXPECT_EQ(SWConector::I().CurrentLevel(), level);
        // The node's name proves that the level itself was loaded, not only that the connector
        // noted it.
        EXPECT_EQ(panel->Level()->GetNode().Name(), "SW_" + level);
    }
    EXPECT_TRUE(engine->TakeErrors().empty());
}

TEST_F(Spotwise, OfTwoQuickLoadsOnlyTheLatterMakesALevel) {
    Enter();
    // Nothing steps between the two calls, so the first load is still under way when the second
    // begins. Its late result must not add a second level to the area.
    Play("Level_23");
    Play("Level_42");
    Wait(1);
    Ref<Node> area = Part(SWPlayPanel::kName, "playArea");
    int levels = 0;
    // The area may hold other children, so only those with a level component count.
    for (const Ref<Node>& child : area->Children()) levels += child->Get<SWLevelBase>() ? 1 : 0;
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(SWConector::I().CurrentLevel(), "Level_42");
    EXPECT_EQ(Panels().Find(SWPlayPanel::kName).As<SWPlayPanel>()->Level()->GetNode().Name(), "SW_Level_42");
}

TEST_F(Spotwise, APhoneLyingTurnedOverIsNoShake) {
    Enter();
    // Set before the level opens, so the reading is steady from its first step. A steady pull
    // along one axis is just how the phone lies; only a sudden change is a shake.
    Input::I().SetMotion({0, 0, 1}, {});
    Ref<SWPlayPanel> panel = Play("Level_42");
    Wait(1);
    ASSERT_TRUE(panel->Level());
    const auto shaken = [&] { return panel->Level()->GetNode().Find("catDizzy")->IsActive(); };
    EXPECT_FALSE(shaken());
    // A rise of 0.9 g within a step is a shake.
    Input::I().SetMotion({0, 0.9f, 1}, {});
    Step();
    EXPECT_TRUE(shaken());
}

TEST_F(Spotwise, ATipIsPaidOnlyWhileTheBalanceHoldsIt) {
    Enter(2);
    // Level 23 has two tips: the first is paid as the panel opens.
    Play("Level_23");
    Wait(1);
    Panels().ShowPanel(SWConector::kModuleType, "SWHelpPanel");
    Wait(1);
    // Opening the panel pays for the first tip, which leaves 1 of the 2, enough for the offer of
    // the second to show.
    EXPECT_EQ(Heard(), Lines{"tips -1"});
    ASSERT_TRUE(Part("SWHelpPanel", "next")->IsActive());

    // Spent elsewhere while the offer shows.
    SetTips(0);
    Press("SWHelpPanel", "next");
    Step();
    // The balance is checked again at the press, not only when the offer appeared. With 0 left
    // nothing is paid, the status stays at one tip, and the button gives way to the one for
    // getting more.
    EXPECT_EQ(Heard(), Lines{});
    EXPECT_EQ(SWDataManager::I().GetLvTipsStatus("Level_23"), 1);
    EXPECT_FALSE(Part("SWHelpPanel", "next")->IsActive());
    EXPECT_TRUE(Part("SWHelpPanel", "getTip")->IsActive());
}

TEST_F(Spotwise, ASkipIsPaidOnceAShowingAndOnlyWhileTheBalanceHoldsIt) {
    Enter(5);
    Play("Level_23");
    Wait(1);
    Panels().ShowPanel(SWConector::kModuleType, "SWSkipPanel");
    Wait(1);
    Press("SWSkipPanel", "skip");
    Press("SWSkipPanel", "skip");
    Wait(1);
    // The second press falls in the same step and does nothing: one exit and one payment of 2,
    // leaving 3 of the 5.
    EXPECT_EQ(Heard(), (Lines{"exit Level_23 4", "tips -2"}));
    const std::string next = SWDataManager::I().LevelList()[SWConector::I().LevelIndex()];
    EXPECT_NE(next, "Level_23");
    EXPECT_FALSE(SWDataManager::I().LevelIsUnlock(1));

    Panels().ShowPanel(SWConector::kModuleType, "SWSkipPanel");
    Wait(1);
    // Drops the balance below the price of 2 after the panel has opened with enough, so the press
    // itself has to notice.
    SetTips(1);
    Press("SWSkipPanel", "skip");
    Step();
    EXPECT_EQ(Heard(), Lines{});
    EXPECT_EQ(SWConector::I().CurrentLevel(), next);
    EXPECT_FALSE(Part("SWSkipPanel", "skip")->IsActive());
    EXPECT_TRUE(Part("SWSkipPanel", "getTip")->IsActive());
}

TEST_F(Spotwise, TheListButtonLeavesForTheModesListOrForTheHomeScreen) {
    const std::tuple<ABType_SW, Lines, const char*> cases[] = {
        {ABType_SW::B, {"exit Level_23 2", "list spotwise"}, "SWLevelPanel"},
        {ABType_SW::C, {"exit Level_23 2", "home"}, "MainPanel"},
    };
    Enter();
    for (const auto& [group, heard, shown] : cases) {
        // Set before the entry below, as the group decides where the list button leads: B goes
        // back to the mode's own list, C to the home screen.
        ABTestManager::I().spotwise = group;
        IExThemeSceneManager::I().Play(LevelType::spotwise);
        Wait(2);
        Play("Level_23");
        Wait(1);
        // Clears what the entry and the round before it left, so only the messages of the list
        // button are compared.
        Heard();
        Press(SWPlayPanel::kName, "listBtn");
        Wait(1);
        EXPECT_EQ(Heard(), heard);
        EXPECT_FALSE(Panels().CheckPanelShow(SWPlayPanel::kName));
        EXPECT_TRUE(Panels().CheckPanelShow(shown)) << shown;
    }
}

TEST_F(Spotwise, TheHostsReleaseDisposesOfTheModeAndANewEntryLoadsItAgain) {
    Enter();
    IExThemeSceneManager::I().Play(LevelType::spotwise);
    Wait(2);
    ASSERT_TRUE(Panels().CheckPanelShow("SWLevelPanel"));
    // As a level of the main game does.
    IThemeManager::I().ReleaseThemeModules(true);
    Step(2);
    EXPECT_FALSE(SWConector::Exists());
    EXPECT_FALSE(Panels().Find("SWLevelPanel"));

    IExThemeSceneManager::I().Play(LevelType::spotwise);
    Wait(2);
    EXPECT_TRUE(SWConector::Exists());
    EXPECT_TRUE(Panels().CheckPanelShow("SWLevelPanel"));
    EXPECT_TRUE(engine->TakeErrors().empty());
}

TEST_F(Spotwise, MalformedSavesGiveTheDefaults) {
    struct Saved {
        const char *tallest, *current, *unlocked, *opened, *tips;
    };
    // One bad entry spoils a whole list: "1,,2" gives no unlocked levels, and "3,-1" loses its
    // valid 3 and falls back to level 1 alone. The trailing comma is part of the tips format but
    // breaks a list of numbers such as "2,". 9999999999 does not fit a 32-bit int.
    const std::tuple<Saved, std::vector<int>, std::vector<int>, int> cases[] = {
        {{"3", "2", "1,2", "1,2,3", "Level_23:2,"}, {1, 2}, {1, 2, 3}, 2},
        {{"x", "-4", "1,,2", "one", "Level_23:x,"}, {}, {1}, 0},
        {{"", "2.5", "1;2", "3,-1", "Level_23:-2,Level_42:1,"}, {}, {1}, 0},
        {{"9999999999", "0x3", "2,", ",", "Level_23"}, {}, {1}, 0},
    };
    for (const auto& [saved, unlocked, opened, tips] : cases) {
        // Each case needs a fresh start with its strings stored before Enter, since the mode reads
        // its saves as it loads.
        Restart();
        Store::I().SetString("SW_TallestLevel", saved.tallest);
        Store::I().SetString("SW_CurrentLevel", saved.current);
        Store::I().SetString("SW_UnlockLevels", saved.unlocked);
        Store::I().SetString("SW_SkipLevels", saved.opened);
        Store::I().SetString("SW_LevelTipsStatus", saved.tips);
        Enter();
        const SWDataManager& data = SWDataManager::I();
        EXPECT_EQ(data.UnlockLvs(), unlocked) << saved.unlocked;
        EXPECT_EQ(data.SkipLvs(), opened) << saved.opened;
        EXPECT_EQ(data.GetLvTipsStatus("Level_23"), tips) << saved.tips;
        EXPECT_GE(data.CurrentLevel(), 0) << saved.current;
        EXPECT_GE(data.TallestLevel(), 0) << saved.tallest;
        const std::vector<std::string>& order = SWDataManager::I().LevelList();
        // The saved level counts from 1, and 0 is raised to 1: a saved 2 opens order[1], and 0
        // opens order[0].
        EXPECT_EQ(SWConector::I().CurrentLevel(), order[std::max(data.CurrentLevel(), 1) - 1]);
    }
}

}  // namespace
}  // namespace tricklet::Spotwise
