/*
 * Turns the entering and leaving of levels into analytics events. `DepthLevelEnter` notes the time
 * under the level's id. `DepthLevelExit` picks events by finish type, then takes that time out
 * again to report how long the level took. Flags in the store limit the enter and completion
 * reports to once per installation, while timings are sent on repeat visits too. A detective case
 * and its steps have separate ids, so a step's clock runs beside its case's.
 */
#include "app/analytics/EventManager.h"

#include <map>

#include "app/analytics/EventData.h"
#include "app/services/SDKManager.h"
#include "app/util/Parse.h"
#include "engine/Device.h"
#include "engine/Store.h"
#include "framework/connector/Kestrel_Const.h"

namespace tricklet::EventManager {
namespace {

using namespace Kestrel::Kestrel_Const;

constexpr int kEntered = 1, kLeft = 2;
/// No sender uses it, but the stream knows it.
constexpr int kFinishedByVideo = 3;

/// When each open level was entered.
struct EntryTimes {
    static std::map<std::string, LocalTime>& I() { return Shared<EntryTimes>().byLevel; }
    // Kept in memory only, under `Level::Id`. A level that is still open when the process ends
    // reports no time.
    std::map<std::string, LocalTime> byLevel;
};

/// One level, as the reports name it.
struct Level {
    int index;
    // Views of the caller's text, so a `Level` must not outlive the call that builds it.
    std::string_view mode, key;

    // Leaves the index out, so clocks and once-only flags still match if a level changes position.
    // Index 5 with key "abc" gives "normal_abc" here and "normal-5-abc" from `EventValue`.
    std::string Id() const { return fmt::format("{}_{}", mode, key); }
    std::string EventValue() const { return fmt::format("{}-{}-{}", mode, index, key); }
    // Both spellings count as detective but give different ids, so a level must be entered and
    // left under the same one or its clock isn't found.
    bool IsDetective() const { return mode == "del" || mode == "detective"; }
    /// One step of a detective case, such as "3_2".
    bool IsStep() const { return IsDetective() && key.find('_', 1) != key.npos; }
};

/// True the first time in the life of the installation.
bool FirstTime(const std::string& storeKey) {
    // Asking also sets the mark, so call this only when the event will really be sent. The key's
    // presence counts, not its value.
    if (Store::I().Has(storeKey)) return false;
    Store::I().SetInt(storeKey, 1);
    return true;
}

void LevelEvent(const std::string& key, const std::string& value) {
    SDKManager::OnEvent_UMeng("qz_Level", key, value);
}

void DetectiveEvent(const std::string& key, const std::string& value) {
    SDKManager::OnEvent_UMeng("qz_decetive", key, value);
}

// A detective's wrong answer goes out under both event names. "Wrong" is sent every time,
// "Wrongone" once for each value.
void ReportWrongAnswer(const Level& level) {
    const std::string value = level.EventValue();
    if (level.IsDetective()) {
        DetectiveEvent("Clue", "wrong");
        DetectiveEvent("Wrong", value);
        if (FirstTime("DetectiveWrong_" + value)) DetectiveEvent("Wrongone", value);
    }
    LevelEvent("Wrong", value);
}

void ReportFirstCompletion(const Level& level, int finish, const std::vector<std::string>& tips) {
    const bool skipped = finish == LV_FINISHTYPE_SKIP;
    // Steps stay out of the counters, so that a case counts once, when it finishes itself. They
    // still send the events below.
    if (!level.IsStep()) {
        EventData& data = EventData::I();
        if (level.IsDetective()) ++data.lvCompletedCount_Detective;
        if (skipped) ++data.SkipCount;
        ++data.LvCompletedCount;
        data.Save();
    }

    if (skipped) {
        LevelEvent(tips.empty() ? "Skip" : "hintSkip", level.EventValue());
    } else {
        // A finish with hints arrives here as `LV_FINISHTYPE_TIPS`, because `DepthLevelExit` has
        // already converted it.
        LevelEvent(finish == LV_FINISHTYPE_TIPS ? "hint" : "Pass", level.EventValue());
    }
    for (const std::string& tip : tips) {
        const std::string value = fmt::format("{}-{}", level.EventValue(), tip);
        LevelEvent("Useitem", value);
        if (level.IsDetective()) DetectiveEvent("Answer", value);
    }
}

std::string TimingEventName(int finish, bool step) {
    // Restarting within a step means that the step failed; restarting a whole level is a replay.
    if (finish == LV_FINISHTYPE_EXIT) return "progre_exit";
    if (finish == LV_FINISHTYPE_RESTART) return step ? "progre_step_failed" : "progre_replay";
    return step ? "progre_step_completed" : "progre_completed";
}

// How the level was finished. Leaving and restarting give an empty text.
std::string TimingFlags(int finish) {
    if (finish == LV_FINISHTYPE_NORMAL) return "normal";
    if (finish == kFinishedByVideo || finish == LV_FINISHTYPE_SKIP) return "ad";
    return finish == LV_FINISHTYPE_TIPS ? "tools" : "";
}

void ReportTimeSpent(const Level& level, int finish) {
    using namespace std::chrono_literals;
    // Returning before the `extract` keeps the step's entry in the map; entering the step again
    // overwrites it.
    if (level.IsStep() && finish == LV_FINISHTYPE_EXIT) return;
    // Reads and removes in one go, so each entry yields at most one timing event, and an exit
    // without an entry yields none.
    const auto entry = EntryTimes::I().extract(level.Id());
    if (!entry) return;

    std::vector<ValueNativeData> event{
        {"event_name", TimingEventName(finish, level.IsStep())},
        {"time_cost", static_cast<int>((Device::I().Now() - entry.mapped()) / 1s)},
        {"flags", TimingFlags(finish)}};
    if (level.IsStep()) {
        // The number after the last underscore: "3_2" gives 2, and text that is no number gives 0.
        event.emplace_back("step_order", ParseInt(level.key.substr(level.key.rfind('_') + 1)).value_or(0));
    }
    SDKManager::OnEventPX_Array(std::move(event));
}

}  // namespace

void DepthLevelEnter(int index, std::string_view mode, std::string_view levelKey) {
    const Level level{index, mode, levelKey};
    SDKManager::OnEvent_Depth_Level(kEntered, index, level.Id(), 0, {}, 0);
    if (FirstTime("DepthLevelEnterLv_" + level.Id())) LevelEvent("Enter", level.EventValue());

    // A detective case is entered again after each of its steps, and its clock runs on through them.
    if (level.IsDetective() && !level.IsStep() && EntryTimes::I().contains(level.Id())) return;
    // Replaces the time of an earlier visit that was never closed.
    EntryTimes::I()[level.Id()] = Device::I().Now();
    if (level.IsStep()) return;

    SDKManager::OnEvent_PX_CommonData(std::string(mode), std::string(levelKey), index);
    SDKManager::OnEventPX_Array({{"event_name", "progre_start"}});
}

void DepthLevelEnter(int index, LevelType mode, std::string_view levelKey) {
    DepthLevelEnter(index, NameOf(mode), levelKey);
}

void DepthLevelExit(int index, std::string_view mode, std::string_view levelKey, int finishType,
                    const std::vector<std::string>& tips, int /*levelCount*/) {
    const Level level{index, mode, levelKey};
    // A wrong answer doesn't end the level. Returning here leaves the clock running until the real
    // exit.
    if (finishType == LV_FINISHTYPE_FAIL) return ReportWrongAnswer(level);

    // A normal finish with hints used becomes `LV_FINISHTYPE_TIPS`, which is later reported as
    // "hint" with the flag "tools". A skip stays a skip, whatever hints were used.
    const int finish = finishType == LV_FINISHTYPE_NORMAL && !tips.empty() ? LV_FINISHTYPE_TIPS : finishType;
    SDKManager::OnEvent_Depth_Level(kLeft, index, level.Id(), finish, tips, 0);
    if (level.IsDetective() && (finish == LV_FINISHTYPE_NORMAL || finish == LV_FINISHTYPE_TIPS)) {
        DetectiveEvent("Clue", "correct");
    }

    // Restart and exit are sorted out before `FirstTime` is asked. Otherwise merely leaving a
    // level would use up its completion mark, and the later real completion would go unreported.
    if (finish == LV_FINISHTYPE_RESTART) {
        LevelEvent("Refresh", level.EventValue());
    } else if (finish == LV_FINISHTYPE_EXIT) {
        LevelEvent("Quit", level.EventValue());
    } else if (FirstTime("DepthLevelExitLv_" + level.Id())) {
        ReportFirstCompletion(level, finish, tips);
    }
    ReportTimeSpent(level, finish);
}

void DepthLevelExit(int index, LevelType mode, std::string_view levelKey, int finishType,
                    const std::vector<std::string>& tips) {
    DepthLevelExit(index, NameOf(mode), levelKey, finishType, tips, 0);
}

void DetectiveHeart(int index, std::string_view mode, std::string_view levelKey) {
    DetectiveEvent("Heart", Level{index, mode, levelKey}.EventValue());
}

void DetectiveADUnlock() { DetectiveEvent("adUnlock", "1"); }

void DailyCheckIn(int count) { SDKManager::OnEvent_UMeng("Daily", "Daily", std::to_string(count)); }

void SaveData() { EventData::I().Save(); }

}  // namespace tricklet::EventManager
