/*
 * Checks which analytics events are sent for levels and for time played, and with what figures.
 * The fixture reads two separate outputs of the host: paired level events and stream events. Level
 * times come from waiting between an enter and an exit, while the play and online timers are fed
 * directly through Count. Restarts check that saved time survives.
 */
#include "app/analytics/EventData.h"
#include "app/analytics/EventManager.h"
#include "framework/connector/Kestrel_Const.h"
#include "support/TestGame.h"

namespace tricklet {
namespace {

using namespace Kestrel::Kestrel_Const;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Analytics : public TestGame {
protected:
    std::vector<std::string> LevelEvents() const { return Sent(Host::Key::kEventWithPairs); }
    std::vector<std::string> StreamEvents() const { return Sent(Host::Key::kAnalyticsEvent); }
    // Feeds the timers one tick per step without running the engine, so minutes of play cost
    // little.
    static void Count(float seconds) {
        for (int step = 0; step < seconds * Time::kStepsPerSecond; ++step) EventManager::TimmerAdd();
    }
};

TEST_F(Analytics, ALevelIsCountedOnceAndTimedEachTime) {
    for (int round = 0; round < 2; ++round) {
        EventManager::DepthLevelEnter(3, LevelType::normal, "7");
        Wait(2.5f);
        EventManager::DepthLevelExit(3, LevelType::normal, "7", LV_FINISHTYPE_FAIL);
        // The failed exit sends "Wrong" in both rounds. This one sends its two level events in the
        // first round only, yet closes the stream's timing in both.
        EventManager::DepthLevelExit(3, LevelType::normal, "7", LV_FINISHTYPE_NORMAL, {"0"});
    }
    EXPECT_THAT(LevelEvents(),
                ElementsAre(HasSubstr("Enter=normal-3-7"), HasSubstr("Wrong"), HasSubstr("hint"),
                            HasSubstr("Useitem=normal-3-7-0"), HasSubstr("Wrong")));
    const auto start = HasSubstr("progre_start");
    // The wait of 2.5 seconds is reported as 2.
    const auto end = HasSubstr("progre_completed time_cost=2 flags=tools");
    EXPECT_THAT(StreamEvents(), ElementsAre(start, end, start, end));
    EXPECT_EQ(Sent(Host::Key::kDepthLevel).size(), 4);
    EXPECT_EQ(EventData::I().LvCompletedCount, 1);
}

TEST_F(Analytics, ACasesClockRunsThroughItsStepsWhichAreNotCounted) {
    EventManager::DepthLevelEnter(1, "del", "case");
    Wait(2);
    EventManager::DepthLevelEnter(1, "del", "case_2");
    Wait(1.5f);
    EventManager::DepthLevelExit(1, "del", "case_2", LV_FINISHTYPE_NORMAL, {}, 30);
    // Coming back from the step does not restart the case's clock: 2 and 1.5 seconds give 3.5,
    // reported as 3. The step alone lasted 1.5, reported as 1.
    EventManager::DepthLevelEnter(1, "del", "case");
    EventManager::DepthLevelExit(1, "del", "case", LV_FINISHTYPE_NORMAL, {}, 30);
    EXPECT_THAT(StreamEvents(),
                ElementsAre(HasSubstr("progre_start"),
                            HasSubstr("progre_step_completed time_cost=1 flags=normal step_order=2"),
                            HasSubstr("progre_completed time_cost=3")));
    EXPECT_EQ(EventData::I().lvCompletedCount_Detective, 1);
}

TEST_F(Analytics, PlayTimeIsReportedFromFiveSecondsAndAfterARestart) {
    EventManager::TimmerInit(LevelType::mom);
    Count(4.9f);
    EventManager::EventTimmer(LevelType::mom, false);
    EXPECT_THAT(StreamEvents(), IsEmpty());

    EventManager::TimmerInit(LevelType::mom);
    Count(12.7f);
    Restart();
    EventManager::EventTimmer(LevelType::mom, true);
    // The 12.7 seconds counted before the restart come out as 10, and the earlier 4.9 seconds add
    // nothing.
    EXPECT_THAT(StreamEvents(), ElementsAre(HasSubstr("time_mom amount=10")));
    // The saved time is removed once reported, so it cannot be sent twice.
    EXPECT_FALSE(Store::I().Has("PXTimmer_mom"));
}

TEST_F(Analytics, OnlineTimeReachesMilestonesOnlyInTheFirstTwoDays) {
    Store::I().SetFloat("Timmer_Online_Global", 882);
    EventManager::GlobalTimmerInit();
    Count(19);
    // 882 and 19 make 901, already past fifteen minutes, yet the milestone is still open. It falls
    // with the twentieth second, as a total growing by fives would do: 897, then 902.
    EXPECT_FALSE(EventData::I().TimeLimit48_Online15);
    Count(1);

    phone.skipped = std::chrono::hours(49);
    Restart();
    EventManager::GlobalTimmerInit();
    // The total passes 1200 seconds here, but 49 hours have gone by, so the twenty-minute
    // milestone stays unreached.
    Count(400);
    EXPECT_TRUE(EventData::I().TimeLimit48_Online15);
    EXPECT_FALSE(EventData::I().TimeLimit48_Online20);
}

}  // namespace
}  // namespace tricklet
