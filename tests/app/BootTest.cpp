/*
 * Checks the start of the game, the messages from the host and the loading screen. Some tests step
 * through Game::Start themselves to look at the moments in between, and others use Boot to begin
 * with a running game. Push hands a message straight to the listener, which takes them up as the
 * engine steps, so the number of steps decides what has been heard. The last tests show and end
 * the loading screen again after the start.
 */
#include "app/boot/GameManager.h"
#include "app/boot/Managers.h"
#include "app/boot/MessageListener.h"
#include "app/progress/ProfitManager.h"
#include "app/progress/UserDataManager.h"
#include "app/services/SDKManager.h"
#include "app/ui/LoadingPanel.h"
#include "app/ui/UIManager.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using HostSDK::Message;
using testing::ElementsAre;

class Booting : public TestGame {
protected:
    // The payload is copied into bytes. The type can be set apart from it, which lets a test send
    // a payload that does not suit its key.
    static void Push(int key, int state, std::string_view payload, std::uint8_t type = Message::TypeString) {
        MessageListener::I().OnMessageReceived(
            {key, state, type, HostSDK::Bytes(payload.begin(), payload.end())});
    }
};

TEST_F(Booting, TheBarClimbsThroughTheStepsAndTheGameOpensInALevel) {
    Game::Start();
    std::vector<std::string> shown;
    // The limit of 300 steps makes a start that hangs fail the checks below instead of running
    // forever.
    for (int steps = 0; steps < 300 && !Game::IsUp(); ++steps) {
        Step();
        const auto panel = Panels().Find("LoadingPanel");
        if (panel) shown.push_back(panel->GetNode().Find("percent")->Get<Text>()->GetText());
    }
    // The last step hands the figure over to the loading of the sounds, which counts from 0 again.
    const std::array<std::string, 4> steps{"36%", "54%", "72%", "90%"};
    // The four figures must follow one another directly, 18 points apart, so a skipped or repeated
    // one fails the test.
    EXPECT_FALSE(std::ranges::search(shown, steps).empty()) << testing::PrintToString(shown);
    EXPECT_TRUE(Panels().CheckPanelShow("PlayPanel"));
    EXPECT_THAT(speaker.played, ElementsAre("bgm_normal"));
}

TEST_F(Booting, TheStartReplyCanAskForAnEntry) {
    // An entry needs both the right state and the exact text: "tap" in small letters does nothing,
    // nor does "Tap" with state 0. The developer reply works by its state alone.
    const struct {
        const char* reply;
        bool tap, spotwise, developer;
    } cases[] = {
        {R"({"state":12306,"text":"Tap"})", true, false, false},
        {R"({"state":12306,"text":"tap"})", false, false, false},
        {R"({"state":12306,"text":"Spotwise"})", false, true, false},
        {R"({"state":0,"text":"Tap"})", false, false, false},
        {R"({"state":52947})", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Each reply needs a fresh start, or the flags of the case before would still be set.
        Restart();
        // Doubled braces are how the format string writes single ones, so the reply ends up as the
        // value of "startUp".
        host->Override(fmt::format(R"({{"startUp":{}}})", c.reply));
        Boot();
        UserDataManager& user = UserDataManager::I();
        EXPECT_EQ(user.TapEnter, c.tap);
        EXPECT_EQ(user.SWEnter, c.spotwise);
        // A developer start shows in two ways: a wallet of 10000 tips and 500 skipped levels.
        EXPECT_EQ(ProfitManager::I().Tips() == 10000, c.developer);
        EXPECT_EQ(user.GetUserData().SkipLvs(LevelType::normal).size() == 500, c.developer);
    }
}

TEST_F(Booting, ASecondStartChangesNothing) {
    Boot();
    // During a start this reply would switch on the developer's extras. Now the game is up, so it
    // must have no effect, and the platform name must not be sent again.
    Push(Host::Key::kStartReply, 52947, "");
    Managers::I().Ready();
    Step(2);
    EXPECT_TRUE(Game::IsUp());
    EXPECT_FALSE(UserDataManager::I().CHEAT);
    EXPECT_EQ(Sent(Host::Key::kPlatformName).size(), 1);
}

TEST_F(Booting, ScreenTimeNewsBeforeTheStartIsDropped) {
    // The first step tells the host that the scene is ready; its reply queues behind these two.
    KeepTodaysCheckIn();
    Game::Start();
    engine->Step();
    Push(Host::Key::kScreenTimeAttention, 0, "");
    Push(Host::Key::kScreenTimeResult, 1, "");
    for (int steps = 0; steps < 300 && !Game::IsUp(); ++steps) Step();
    // Gives a panel opened late the time to appear before its absence is checked.
    Wait(1);
    EXPECT_FALSE(Panels().CheckPanelShow("ScreenTimeAttentPanel"));
    EXPECT_TRUE(Panels().CheckPanelShow("PlayPanel"));
}

TEST_F(Booting, MessagesAreHandledOneAStepAndABadOneHoldsUpNoOthers) {
    Boot();
    std::vector<std::string> heard;
    SDKManager::RegisterLevelToolsEvent({&*engine, [&](const std::string& text) { heard.push_back(text); }});
    Push(Host::Key::kListAds, 0, "\x01", Message::TypeNativeData);
    Push(Host::Key::kVolumeKey, 0, "\x01", Message::TypeBytes);
    Push(Host::Key::kVolumeKey, 0, "++");
    Push(Host::Key::kVolumeKey, 0, "--");
    // The two unsuitable messages use up a step each, so the third step reaches "++" and "--" has
    // to wait for the fourth.
    Step(3);
    EXPECT_THAT(heard, ElementsAre("++"));
    Step();
    EXPECT_THAT(heard, ElementsAre("++", "--"));
}

TEST_F(Booting, OnlyErrorsReachTheNativeSide) {
    Boot();
    Log::Warning("odd");
    Log::Error("broken");
    EXPECT_THAT(Sent(Host::Key::kRecordError), ElementsAre("broken\n\nstackTrace >>> \n"));
    // The error was logged on purpose, so it is taken out of the engine before the test ends.
    engine->TakeErrors();
}

TEST_F(Booting, ALaterLoadingScreenShowsAtOnceFromNothing) {
    Boot();
    // Progress left from before must not show on the new screen, which has to begin at 0%.
    UIManager::I().SetLoadingProcess(0.5f);
    UIManager::I().ShowLoading();
    Step();
    Node& panel = Panels().Find("LoadingPanel")->GetNode();
    // Full opacity after a single step means there is no fade-in.
    EXPECT_EQ(panel.Find("picture")->Opacity(), 1);
    EXPECT_EQ(panel.Find("percent")->Get<Text>()->GetText(), "0%");
}

TEST_F(Booting, EndingTheLoadingScreenSparesTheNextOneAndIsHarmlessTwice) {
    Boot();
    UIManager& ui = UIManager::I();
    ui.ShowLoading();
    // The callback opens a new loading screen while the old one is ending. The ending must not
    // take the new one down with it.
    ui.EndLoading({&*engine, [&] { ui.ShowLoading(); }});
    Wait(0.5f);
    EXPECT_TRUE(ui.IsLoading());

    ui.EndLoading();
    Wait(0.5f);
    // By now the screen is gone. Neither ending it again nor setting its progress may bring it
    // back.
    ui.EndLoading();
    ui.SetLoadingProcess(1);
    Wait(0.5f);
    EXPECT_FALSE(Panels().Find("LoadingPanel"));
}

}  // namespace
}  // namespace tricklet
