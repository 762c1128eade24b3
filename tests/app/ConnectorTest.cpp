/*
 * Checks the connector through which modules reach the wallet, levels, texts and sound.
 * SendMessage triggers an action or informs listeners, while Invoke returns an answer. The fixture
 * starts each test with a running game and 5 tips, and Module records the balances it is told. The
 * fake speaker and phone show what was played and how often the phone vibrated.
 */
#include "app/audio/AudioManager.h"
#include "app/progress/ProfitManager.h"
#include "framework/connector/KestrelConector.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using namespace Kestrel::Kestrel_Const;
using Kestrel::Args;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Module : Object, Kestrel::IMessageCall {
    void OnMessageReceived(int id, const Args& args) override {
        if (id == TIPS_REFRESH) balances.push_back(args.Get<int>(0));
    }
    std::vector<int> balances;
};

class Connector : public TestGame {
protected:
    // The tips must be stored before Boot, so that the wallet opens with 5. Sounds played by the
    // start are cleared, so the tests see only their own.
    void SetUp() override {
        Store::I().SetInt("Tips", 5);
        Boot();
        speaker.played.clear();
    }
    static Kestrel::KestrelConector& Line() { return Kestrel::KestrelConector::I(); }
};

TEST_F(Connector, TheWalletSavesAtOnceAndCallsBackAfterItsToast) {
    Module module;
    Line().RegisterMessageListerner(&module);
    int calls = 0;
    ProfitManager::I().Reward(3, {}, {&module, [&] { ++calls; }});
    // 5 and 3 make 8, which is stored before the callback has run.
    EXPECT_EQ(Store::I().GetInt("Tips"), 8);
    EXPECT_EQ(calls, 0);
    Wait(4);
    EXPECT_EQ(calls, 1);

    Line().SendMessage(TIPS_CHANGE, {-9});
    // 8 less 9 leaves -1: the balance may go below zero.
    EXPECT_EQ(Line().Invoke(TIPS_GET).Get<int>(), -1);
    EXPECT_THAT(module.balances, ElementsAre(8, -1));
    EXPECT_THAT(speaker.played, ElementsAre("tips_add", "tips_reduce"));
}

TEST_F(Connector, AFullWalletDoesNotWrapRound) {
    // The wallet already holds 5, so a plain sum would overflow. It stops at the largest int
    // instead.
    ProfitManager::I().Reward(std::numeric_limits<int>::max());
    EXPECT_EQ(ProfitManager::I().Tips(), std::numeric_limits<int>::max());
}

TEST_F(Connector, AListenerReplacesAnotherOfItsClass) {
    Module first, second;
    Line().RegisterMessageListerner(&first);
    Line().RegisterMessageListerner(&second);
    Line().SendMessage(TIPS_REFRESH, {1});
    // Removing the second listener does not bring the first one back, so the message with 2
    // reaches neither.
    Line().UnRegisterMessageListerner(&second);
    Line().SendMessage(TIPS_REFRESH, {2});
    EXPECT_THAT(first.balances, IsEmpty());
    EXPECT_THAT(second.balances, ElementsAre(1));
}

TEST_F(Connector, AModulesLevelIsSavedFromZeroAndReportedFromOne) {
    // Level 4 counts from zero and is stored as it is, while the event below names it as 5.
    Line().SendMessage(THEME_LEVEN_BEGIN, {"fool", 4});
    Line().SendMessage(DEPTH_LEVEL_EXIT, {4, "fool", "lv5", LV_FINISHTYPE_NORMAL, nullptr, 30});
    EXPECT_EQ(Store::I().GetInt("levelType"), 6);
    EXPECT_EQ(Store::I().GetInt("FoolCurrentLevel"), 4);
    EXPECT_THAT(Sent(Host::Key::kEventWithPairs).back(), HasSubstr("fool-5-lv5"));
}

TEST_F(Connector, AnswersQueries) {
    EXPECT_EQ(Line().Invoke(ABTEST_GET, {"SW"}).Get<std::string>(), "B");
    EXPECT_EQ(Line().Invoke(ABTEST_GET).Get<std::string>(), "A");
    EXPECT_EQ(Line().Invoke(GET_TEXT, {"lan_Title"}).Get<std::string>(), "Language");
    EXPECT_EQ(Line().Invoke(GET_PLATFORM).Get<std::string>(), "desktop");
    EXPECT_FALSE(Line().Invoke(GET_COINS_REAL).HasValue());
}

TEST_F(Connector, MusicFollowsTheModeWithoutRestartingAndObeysItsSwitch) {
    // The music for "normal" already runs since the start, and the second "mom" finds its own
    // playing, so only one new track begins.
    for (const char* mode : {"normal", "mom", "mom"}) Line().SendMessage(GAME_ENTER, {mode});
    // Each call flips the music switch. Entering "detective" while it is off stays silent, and
    // flipping it back starts the track of the mode entered meanwhile.
    AudioManager::UpdateBg();
    Line().SendMessage(GAME_ENTER, {"detective"});
    EXPECT_THAT(speaker.played, ElementsAre("bgm_mom"));
    AudioManager::UpdateBg();
    EXPECT_THAT(speaker.played, ElementsAre("bgm_mom", "bgm_del"));
}

TEST_F(Connector, EffectsAndVibrationObeyTheirSwitches) {
    AudioManager::UpdateSoundEffect();
    AudioManager::UpdateShock();
    AudioManager::PlayBtnClick();
    AudioManager::PlayWinClap();
    Line().SendMessage(VIBRATE);
    EXPECT_THAT(speaker.played, IsEmpty());
    EXPECT_EQ(phone.vibrations, 0);
    // Turning vibration back on gives one vibration by itself.
    AudioManager::UpdateShock();
    EXPECT_EQ(phone.vibrations, 1);
}

}  // namespace
}  // namespace tricklet
