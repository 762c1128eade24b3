/*
 * Checks what the app services send to the host and how they act on its answers: rewarded videos,
 * readiness polling, interstitials, analytics and feedback. A test calls SDKManager, takes a Step
 * where a video has to finish, and then compares the rewards and the payloads from Sent. Since
 * Sent returns just what is new under a key, its calls divide a test into phases, and an extra
 * call would swallow messages that a later one expects.
 */
#include "app/connector/PanelAdapt.h"
#include "app/progress/ProfitManager.h"
#include "app/progress/UserDataManager.h"
#include "app/services/SDKManager.h"
#include "engine/Store.h"
#include "framework/connector/Kestrel_Const.h"
#include "framework/panels/UIPanelManager.h"
#include "sdk/bridge/NativeKey.h"
#include "support/HostedEngine.h"

namespace tricklet {
namespace {

namespace NativeKey = HostSDK::NativeKey;
using Host::VideoMode;
using testing::ElementsAre;
using testing::IsEmpty;

class Services : public HostedEngine {
protected:
    Services() { SDKManager::Init(); }

    /// The payloads that the host got under a key since the last call.
    std::vector<std::string> Sent(std::int32_t key) {
        std::vector<std::string> texts;
        const std::vector<Host::Received> all = machine->ReceivedMessages();
        // The exchange stores the new log length and hands back the old one, 0 at first. With 5
        // messages now and 3 seen before, it looks at the last two. The position counts messages
        // of all keys, because it indexes the whole log.
        for (const Host::Received& message : std::span(all).subspan(std::exchange(seen_[key], all.size()))) {
            if (message.key == key) texts.push_back(message.text);
        }
        return texts;
    }
    void ShowVideo(const std::string& name) {
        // The flag is ignored, so a callback that reports a failure would also be recorded and
        // break the expected list.
        SDKManager::ShowIncentiveVideo({&*engine, [this, name](bool) { rewards.push_back(name); }}, name);
    }

    std::vector<std::string> rewards;

private:
    std::map<std::int32_t, std::size_t> seen_;
};

TEST_F(Services, OnlyAWatchedVideoRewardsAndCounts) {
    ShowVideo("replaced");
    // Asked for before the first video has finished, so it takes over and the first name never
    // gets a reward.
    ShowVideo("ad_help");
    EXPECT_THAT(rewards, IsEmpty());
    Step();
    EXPECT_EQ(Sent(NativeKey::kShowIncentiveVideo).back(), R"({"ID":"ad_help","ready":false})");
    machine->SetVideoMode(VideoMode::Failed);
    ShowVideo("failed");
    Step();
    EXPECT_THAT(rewards, ElementsAre("ad_help"));
    // Neither the replaced nor the failed video may raise the count.
    EXPECT_EQ(ProfitManager::I().GetProfitData().IncentiveCount(), 1);
    EXPECT_TRUE(SDKManager::HasVideo());
}

TEST_F(Services, ARefusedRequestLeavesThePlayingVideoItsReward) {
    // The refusal below opens a panel, so the panel manager has to be ready first.
    Kestrel::UIPanelManager::I().Init(Shared<PanelAdapt>(), &Scene::I().Canvas(), {});
    ShowVideo("playing");
    // Changed after the first request went out, so it applies to the second one alone.
    machine->SetVideoMode(VideoMode::Unready);
    ShowVideo("refused");
    Step();
    EXPECT_THAT(rewards, ElementsAre("playing"));
    EXPECT_TRUE(machine->HasReceived(NativeKey::kVideoNotReady));
    EXPECT_TRUE(Kestrel::UIPanelManager::I().CheckPanelShow("TipsPanel"));
}

TEST_F(Services, ViewsReportTheirMilestones) {
    // The number is the view being completed. 24 and 40 are multiples of 8, yet they expect no
    // vid008; 30 expects two extra events, in this order.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {7, {"1 vidall"}},
        {8, {"1 vidall", "1 vid008"}},
        {24, {"1 vidall", "1 vid006"}},
        {30, {"1 vidall", "1 vid010", "1 vid006"}},
        {40, {"1 vidall", "1 vid010"}},
    };
    for (const auto& [view, events] : cases) {
        // Set to one less, so that the single video below becomes the view under test.
        ProfitManager::I().GetProfitData().SetIncentiveCount(view - 1);
        ShowVideo("ad_win");
        Step();
        EXPECT_EQ(Sent(NativeKey::kEvent), events) << view;
    }
}

TEST_F(Services, ReadinessIsPolledOnceASecondOnlyWhileSomeoneWaits) {
    const auto pollsIn = [this](int steps) {
        while (steps-- > 0) SDKManager::OnUpdate();
        return Sent(NativeKey::kHasIncentiveVideo).size();
    };
    machine->SetVideoMode(VideoMode::Unready);
    // Nobody listens yet, so a hundred updates must not ask the host at all.
    EXPECT_EQ(pollsIn(100), 0);

    std::vector<bool> heard;
    // Two listeners are added, but the list at the end holds one false and one true, so the change
    // to ready is told once.
    for (const bool invoke : {false, true}) {
        SDKManager::AddIncentiveListener({&*engine, [&](bool ready) { heard.push_back(ready); }}, invoke);
    }
    EXPECT_EQ(pollsIn(1), 1);
    // With a poll every 60 updates, they fall on updates 1, 61 and 121. These 119 updates end at
    // 120 and contain one. The next 300 also contain one, because polling stops once a video is
    // ready.
    EXPECT_EQ(pollsIn(119), 1);
    machine->SetVideoMode(VideoMode::Rewarded);
    EXPECT_EQ(pollsIn(300), 1);
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST_F(Services, InterstitialsSayWhereAndHowFar) {
    UserData& progress = UserDataManager::I().GetUserData();
    const auto showAll = [this] {
        for (int scene = 0; scene <= Kestrel::Kestrel_Const::AD_SCENE_TAP_RESTART; ++scene) {
            SDKManager::ShowInterstitialAds(0, scene);
        }
        return Sent(NativeKey::kShowInterstitial);
    };
    // stoi stops at the dash, so this is the progress number that the payload begins with.
    const int start = std::stoi(showAll().at(0));
    // Subtracting the starting number brings the total to exactly 50. The 7 added to fool makes
    // 57, while the 9 for health must not count, or the total would be 66. Two of the scenes
    // report 100 more.
    progress.SetCurLevel(LevelType::normal, progress.TallestLv(LevelType::normal) + 50 - start);
    progress.SetCurLevel(LevelType::fool, progress.TallestLv(LevelType::fool) + 7);
    progress.SetCurLevel(LevelType::health, 9);
    EXPECT_THAT(showAll(), ElementsAre("57-next_stage", "157-return_menu", "157-failed_replay"));
}

TEST_F(Services, AnalyticsCarryTheirValuesAndOnceOnlyEventsGoOnce) {
    // A stored name counts as already sent, so "old_name" appears in neither round.
    Store::I().SetString("old_name", "x");
    for (int i = 0; i < 2; ++i) {
        SDKManager::AdjustEvent("unique", true);
        SDKManager::AdjustEvent("always");
        SDKManager::OnEvent_FireBase("name");
        SDKManager::OnEvent_FireBase("old_name");
    }
    EXPECT_THAT(Sent(NativeKey::kEvent), ElementsAre("1 unique", "1 always", "2 name", "1 always"));

    // An amount of zero sends nothing. The sign selects "use" or "get", and the amount itself is
    // sent without it: -2 becomes a use of 2.
    SDKManager::OnEventPX_Profit(0, "none", 0);
    SDKManager::OnEventPX_Profit(-2, "tips", 0);
    SDKManager::OnEventPX_Profit(5, "shop", 1);
    EXPECT_THAT(Sent(NativeKey::kAnalyticsEvent),
                ElementsAre("event_name=use flags=magnitier amount=2",
                            "event_name=get flags=heart get_evt_key=shop amount=5"));

    // Has to come before the feedback, which takes its area, scene and position from this call.
    SDKManager::OnEvent_PX_CommonData("normal", "37_pop", 4);
    SDKManager::FeedBackTips();
    EXPECT_THAT(Sent(NativeKey::kFeedback),
                ElementsAre(R"({"area_id":"normal","scene_id":"37_pop","pos":4,"language":"English"})"));
}

}  // namespace
}  // namespace tricklet
