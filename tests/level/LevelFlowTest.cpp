/*
 * Plays the game from its start through loading, winning, trials, hints, skips and toasts, mostly
 * by tapping nodes by name as a player would. The fixture supplies Play, the engine and the host,
 * and what a test needs at the start, such as stored tips or remote parameters, is set before Play
 * is called. After that a test opens levels by number, waits for timed work, and checks the
 * outcome in saved data, the tip count, the panels or the messages sent to the host. The managers
 * are singletons, so the helpers fetch them anew instead of keeping them.
 */
#include "app/progress/UserDataManager.h"
#include "engine/draw/Text.h"
#include "level/LevelFixture.h"
#include "level/marks/ResultCtrlManager.h"
#include "level/toasts/TipMessage.h"

namespace tricklet {
namespace {

using testing::ElementsAre;

// Has no behaviour of its own: it only gives the MainPanel template a component to build, so that
// going home can be seen in the list of shown panels.
class HomeStandIn : public Kestrel::UIPanelBase {};
TRICKLET_COMPONENT(HomeStandIn);

class LevelFlow : public LevelFixture {
protected:
    static ResultCtrlManager& Marks() { return ResultCtrlManager::I(); }
    static int PaidSteps() { return UserDataManager::I().GetLvTipsStatus(Levels().CurrentLevelName()); }

    // Numbers count from 1 in the level list. The wait gives the load time to finish before the
    // caller looks up nodes of the new level.
    void Open(int number) {
        Levels().LoadLevel(number);
        Wait(0.5f);
    }
    // The win panel needs its half second before its button can be tapped. There is no wait after
    // the tap, so a caller acts straight after it.
    void WinAndGoOn() {
        Level()->Win();
        Wait(0.5f);
        Tap("WinPanel/next");
    }
    /// How many messages to the host so far hold `text`.
    int Reports(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            host->ReceivedMessages(),
            [&](const Host::Received& message) { return message.text.find(text) != std::string::npos; }));
    }
};

TEST_F(LevelFlow, TheStageFitsUnderThreeLinesAndATallerLevelShrinksAroundItsQuestion) {
    Play();
    EXPECT_EQ(Level()->Scale().x, 1);

    // The anchors lie at 1000 and -1000, so this level is 2000 tall and has to shrink to fit the
    // play area.
    engine->AddContent("Assets/LevelRes/Normal/b/b.prefab", R"({"use": "Level/Frame", "ProbeLevel": {},
        "set": {"topAn": {"at": [0, 1000]}, "bottomAn": {"at": [0, -1000]}}})");
    Open(2);
    // The scale is the available height over the level's height: a play area 1500 high would give
    // 1500 / 2000 = 0.75. The question keeps a world scale of 1 inside the shrunken level, and its
    // top edge meets the top of the play area.
    EXPECT_FLOAT_EQ(Level()->Scale().x, Find("playArea")->Size().y / 2000);
    EXPECT_FLOAT_EQ(Find("question")->WorldScale().x, 1);
    EXPECT_NEAR(Find("question")->WorldBounds().max.y, Level()->PlayArea().max.y, 0.01);
}

TEST_F(LevelFlow, ALevelIsWonOnce) {
    Play();
    Level()->Win();
    // The count is taken after the first win, so anything that the second win reports or saves
    // again shows up below.
    const std::size_t messages = host->ReceivedMessages().size();
    Level()->Win();
    EXPECT_EQ(host->ReceivedMessages().size(), messages);
    EXPECT_EQ(Reports("Level_end_1"), 1);
    // ElementsAre is exact, so a level entered twice would fail here. Winning level 1 leaves 1
    // alone in the first list, and both 1 and 2 in the second.
    EXPECT_THAT(UserDataManager::I().GetUserData().UnlockLvs(LevelType::normal), ElementsAre(1));
    EXPECT_THAT(UserDataManager::I().GetUserData().SkipLvs(LevelType::normal), ElementsAre(1, 2));
}

TEST_F(LevelFlow, MarksCallBackUnlessATickOrTheLevelsEndComesFirst) {
    Play();
    std::vector<std::string> calls;
    // The name is captured by copy because the callback runs long after this parameter is gone,
    // while the list is shared by reference.
    const auto note = [&](const std::string& name) {
        return Callback<>(&*engine, [&, name] { calls.push_back(name); });
    };

    Marks().ShowFalse(Vec2{100, 500}, note("cross"));
    Marks().ShowMark(Vec2{300, 500}, note("star"));
    Wait(1);
    EXPECT_FALSE(Find("blocker")->IsActive());

    // This mark's level is replaced before its callback is due, so "left behind" must be absent
    // from the final list even after a further second.
    Marks().ShowFalse(Vec2{100, 500}, note("left behind"));
    Open(2);
    Wait(1);

    Level()->StartRoutine(Level()->WaitInit(0.3f));
    // The tick follows the cross within the same step, so the cross has had no time to call back:
    // "restart" is dropped and "tick" is kept. The blocker has to stay up for the tick.
    Marks().ShowFalse(Vec2{100, 500}, note("restart"));
    Marks().ShowTrue(Vec2{300, 500}, note("tick"));
    EXPECT_TRUE(Find("blocker")->IsActive());
    Wait(1);
    // The order is left open because the first cross and star run side by side.
    EXPECT_THAT(calls, testing::UnorderedElementsAre("cross", "star", "tick"));
    EXPECT_EQ(Level()->inits, 1);
}

TEST_F(LevelFlow, MoveToFollowsItsTargetAndCallsBackAtOnceWhenThereIsNoWayToGo) {
    Play(R"({"name": "mover"}, {"name": "goal", "at": [300, 0]})");
    int arrivals = 0;
    const Callback<> arrived(&*engine, [&] { ++arrivals; });
    // The target is where the mover already stands. There is no step between this call and the
    // check, so the callback must run inside StartRoutine.
    Level()->StartRoutine(Level()->MoveTo(Find("mover"), Find("mover")->Position(), 1, arrived));
    EXPECT_EQ(arrivals, 1);

    // Passing the node and not its position is what makes the move follow. Halfway through the
    // second the mover is near 150 of 300; the tolerance of 6 leaves room for one step, which
    // covers 5 at 60 steps a second.
    Level()->StartRoutine(Level()->MoveTo(Find("mover"), Find("goal"), 1, arrived));
    Wait(0.5f);
    EXPECT_NEAR(Find("mover")->AnchoredPosition().x, 150, 6);
    // The goal jumps aside in mid-move. Together the waits make 1.1 seconds, just over the
    // duration, and the mover must end at the new place and not at the old one.
    Find("goal")->SetAnchoredPosition({0, 200});
    Wait(0.6f);
    EXPECT_EQ(Find("mover")->Position(), Find("goal")->Position());
    EXPECT_EQ(arrivals, 2);
}

TEST_F(LevelFlow, AMoveOfNoTimeEndsAtOnceAtItsEnd) {
    Play(R"({"name": "mover"}, {"name": "goal", "at": [300, 0]})");
    int arrivals = 0;
    const Callback<> arrived(&*engine, [&] { ++arrivals; });
    // Both forms of MoveTo are tried with a duration of 0, first to a fixed point and then to a
    // node. Each must place the mover and call back without a single step passing.
    const Vec2 point = Find("goal")->Position() + Vec2{0, 100};
    Level()->StartRoutine(Level()->MoveTo(Find("mover"), point, 0, arrived));
    EXPECT_EQ(Find("mover")->Position(), point);
    EXPECT_EQ(arrivals, 1);

    Level()->StartRoutine(Level()->MoveTo(Find("mover"), Find("goal"), 0, arrived));
    EXPECT_EQ(Find("mover")->Position(), Find("goal")->Position());
    EXPECT_EQ(arrivals, 2);
}

TEST_F(LevelFlow, NumbersOutsideTheListLoadItsEnds) {
    Play();
    // 99 lies past the end and loads the last entry, where the bottom bar is hidden. 0 lies before
    // the start and loads the first, where the bar has to come back.
    Open(99);
    EXPECT_EQ(Levels().CurrentLevelName(), "endAd");
    EXPECT_FALSE(Find("bottomBar")->IsActive());
    Open(0);
    EXPECT_EQ(Levels().CurrentLevelName(), "a");
    EXPECT_TRUE(Find("bottomBar")->IsActive());
}

TEST_F(LevelFlow, AMissingOrBrokenTemplateIsLoggedAndLeadsHome) {
    engine->AddContent("UIPanel/MainPanel.prefab", R"({"HomeStandIn": {}})");
    Play();
    engine->AddContent("Assets/LevelRes/Normal/b/b.prefab", R"({"NoSuchLevel": {}})");
    // The two entries fail differently: "nowhere" has no template added for it, while the template
    // of "b" names a component that is not registered.
    Levels().UpdateLevelList({.norSort = {"nowhere", "b"}});
    for (const int number : {1, 2}) {
        Levels().ShowLevel(number);
        Wait(0.5f);
        EXPECT_EQ(engine->TakeErrors().size(), 1u);
        EXPECT_THAT(Panels().ShownPanels(), ElementsAre(Panels().Find("MainPanel")));
        // The panel is hidden again so that the second pass proves its own way home and doesn't
        // find the panel left by the first.
        Panels().HidePanel("MainPanel");
    }
}

TEST_F(LevelFlow, TrialsAreSortedAndPlayedBetweenLevels) {
    // Of the six entries two survive. "junk" is no object, "unlisted" is left out, and a repeated
    // name keeps its first entry, so demoB stays at 3 and demoA at 2. Sorted by level, demoA gets
    // index 0 and demoB index 1.
    host->SetRemoteParameter("game_level_config_android", R"({"isOpen": true, "data": [
        {"name": "demoB", "level": 3}, {"name": "demoA", "level": 2}, "junk", {"name": "unlisted", "level": 1},
        {"name": "demoB", "level": 2}, {"name": "demoA", "level": 4}]})");
    Play();
    const auto& trials = Levels().Lists().TrialInfoList();
    ASSERT_EQ(trials.size(), 2u);
    EXPECT_EQ(std::tie(trials[1].name, trials[1].level, trials[1].index), std::tuple("demoB", 3, 1));

    // demoA has level 2, so it comes after level 1 is won and before level 2 is played. Restarting
    // must stay in the trial and not fall back to a numbered level.
    WinAndGoOn();
    Tap("restartBtn");
    EXPECT_EQ(Levels().CurrentLevelName(), "demoA");
    EXPECT_EQ(Levels().GetLevelTitle(), "SP.01");
    WinAndGoOn();
    EXPECT_EQ(UserDataManager::I().GetTrailStatus("demoA"), LevelState::Unlock);
    // The trial has not used up a number: the level after it is still the second.
    EXPECT_EQ(Levels().GetLevelTitle(), "No.2");
}

TEST_F(LevelFlow, AHintCostsATipForEachStepAndAVideoEarnsOne) {
    Store::I().SetInt("Tips", 3);
    Play();
    // The first opening takes the tips from 3 to 2. The second shows a step already paid for, so
    // the count stays at 2.
    for (int opening = 0; opening < 2; ++opening) {
        Tap("hintBtn");
        EXPECT_EQ(Find("HelpPanel/guide")->Get<Text>()->GetText(), "Only");
        Tap("HelpPanel/close");
        EXPECT_EQ(Tips(), 2);
    }

    // Gives level b a help picture for its second step, which must not be built until that step
    // has been paid for.
    engine->AddContent("Assets/LevelRes/Normal/b/help_b_1.prefab", R"({"LevelHelp": {}})");
    Open(2);
    Tap("hintBtn");
    EXPECT_EQ(std::pair(PaidSteps(), Tips()), std::pair(1, 1));
    EXPECT_FALSE(Find("help_b_1"));
    // The second step costs the last tip, 1 to 0. With none left the button for a further step is
    // hidden.
    Tap("steps/showNext");
    EXPECT_EQ(std::pair(PaidSteps(), Tips()), std::pair(2, 0));
    EXPECT_TRUE(Find("steps/help_b_1"));
    EXPECT_FALSE(Find("steps/showNext")->IsActive());
    Tap("steps/getTip");
    // The video needs time to play. It adds a tip but pays for no step, so the pair goes from (2,
    // 0) to (2, 1) and the button returns.
    Wait(3);
    EXPECT_EQ(std::pair(PaidSteps(), Tips()), std::pair(2, 1));
    EXPECT_TRUE(Find("steps/showNext")->IsActive());
}

TEST_F(LevelFlow, ASkipCostsTwoTipsUnlessItLeadsNowhere) {
    Store::I().SetInt("Tips", 4);
    engine->AddContent("LevelConfig.json", R"({"xmas": ["a", "b"]})");
    for (const std::string name : {"a", "b"}) {
        engine->AddContent(LevelManager::FolderOf(LevelType::xmas, name) + name + ".prefab",
                           R"({"use": "Level/Frame", "ProbeLevel": {}})");
    }
    Play();
    Levels().ShowLevel(LevelType::xmas, 1);
    Wait(0.5f);
    // The first skip goes from level 1 to 2 and takes the tips from 4 to 2. The second starts at
    // the last level of the list, so both numbers stay as they were.
    for (int skip = 0; skip < 2; ++skip) {
        Tap("skipBtn");
        Tap("SkipPanel/skip");
        EXPECT_EQ(std::pair(Levels().CurrentLevel(), Tips()), std::pair(2, 2));
    }
}

TEST_F(LevelFlow, EachToastRunsItsOwnCallback) {
    Play();
    std::string calls;
    // The amount is copied into each callback, since the loop's string is gone by the time a gain
    // calls back.
    for (const std::string amount : {"+1", "+2", "-3"}) {
        const Callback<> note(&*engine, [&calls, amount] { calls += amount; });
        Panels().ShowPanel("TipsPanel", {TipMessage{TipType::UpdateKey, amount, 0, note}});
    }
    // A toast without a callback comes last, and must not disturb those still waiting.
    Panels().ShowPanel("TipsPanel", {""});
    EXPECT_EQ(calls, "-3") << "a gain waits for its bulb to land";
    Wait(1.1f);
    EXPECT_EQ(calls, "-3+1+2");
}

TEST_F(LevelFlow, TheHintButtonPulsesForAStuckPlayerUntilAHintIsOpened) {
    Store::I().SetInt("Tips", 1);
    host->SetRemoteParameter("TipHighLight", R"({"level": 2, "secs": 3})");
    Play();
    // Four seconds exceed the limit of 3, but this is level 1 and the setting begins at level 2.
    Wait(4);
    EXPECT_EQ(Find("hintRoot")->Scale().x, 1);
    Open(2);
    // With the half second inside Open this makes 2.5 seconds, still under 3. One more second
    // makes 3.5, and the pulse has begun.
    Wait(2);
    EXPECT_EQ(Find("hintRoot")->Scale().x, 1);
    Wait(1);
    EXPECT_GT(Find("hintRoot")->Scale().x, 1);
    Tap("hintBtn");
    EXPECT_EQ(Find("hintRoot")->Scale().x, 1);
}

}  // namespace
}  // namespace tricklet
