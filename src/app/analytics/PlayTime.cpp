// The part of EventManager that counts time.

#include <algorithm>
#include <map>

#include "app/analytics/EventData.h"
#include "app/analytics/EventManager.h"
#include "app/progress/UserDataManager.h"
#include "app/services/SDKManager.h"
#include "engine/Store.h"
#include "engine/Time.h"

namespace tricklet::EventManager {
namespace {

constexpr std::string_view kOnlineKey = "Timmer_Online_Global";
constexpr float kOnlineWindowHours = 48;
// Counted in steps. A run that ends between two saves loses at most about five seconds.
constexpr int kStepsBetweenSaves = 5 * Time::kStepsPerSecond;
constexpr double kShortestReportedSeconds = 5;

// The member pointer lets a single loop set the separately named flags of `EventData`.
struct Milestone {
    int minutes;
    bool EventData::*reached;
};
// Must stay in ascending order: `CountOnlineTime` takes the last row as the point where counting
// ends.
constexpr auto kMilestones = std::to_array<Milestone>({
    {15, &EventData::TimeLimit48_Online15},
    {20, &EventData::TimeLimit48_Online20},
    {25, &EventData::TimeLimit48_Online25},
    {30, &EventData::TimeLimit48_Online30},
    {40, &EventData::TimeLimit48_Online40},
    {50, &EventData::TimeLimit48_Online50},
    {60, &EventData::TimeLimit48_Online60},
});

/// Seconds are summed as doubles: a float would lose a good part of each step within the hour.
struct Timers {
    static Timers& I() { return Shared<Timers>(); }

    /// None once it has stopped.
    std::optional<double> online;
    // Holds a mode for as long as its counter is open. All open counters advance together.
    std::map<LevelType, double> modes;
    int stepsSinceOnlineSave = 0, stepsSinceModeSave = 0;
};

std::string ModeKey(LevelType mode) { return fmt::format("PXTimmer_{}", NameOf(mode)); }

// Advances the caller's own counter, and is true on every `kStepsBetweenSaves`-th call, when the
// counter wraps to 0.
bool SaveIsDue(int& steps) {
    steps = (steps + 1) % kStepsBetweenSaves;
    return steps == 0;
}

void CountOnlineTime(Timers& timers) {
    // `online` must hold a value here, which `TimmerAdd` checks.
    const double seconds = *timers.online += Time::kStep;
    // Milestones are tested only when a save is due, so one may be noted up to five seconds late.
    if (!SaveIsDue(timers.stepsSinceOnlineSave)) return;
    Store::I().SetFloat(kOnlineKey, static_cast<float>(seconds));

    EventData& data = EventData::I();
    for (const Milestone& milestone : kMilestones) {
        // The 15-minute row needs 900 seconds. The exchange sets the flag and returns its old
        // value, so the data is saved only when a flag is new.
        if (seconds >= milestone.minutes * 60 && !std::exchange(data.*milestone.reached, true)) data.Save();
    }
    // Past 3600 seconds there is nothing left to reach. A later run within the window picks up the
    // stored total and stops at its first save.
    if (seconds >= kMilestones.back().minutes * 60) timers.online.reset();
}

void CountModeTime(Timers& timers) {
    const bool save = SaveIsDue(timers.stepsSinceModeSave);
    for (auto& [mode, seconds] : timers.modes) {
        seconds += Time::kStep;
        if (save) Store::I().SetFloat(ModeKey(mode), static_cast<float>(seconds));
    }
}

}  // namespace

void GlobalTimmerInit() {
    Timers& timers = Timers::I();
    timers.stepsSinceOnlineSave = 0;
    timers.online = Store::I().GetFloat(kOnlineKey);
    // Outside the first 48 hours the counter is none, and `TimmerAdd` passes it over.
    if (!UserDataManager::I().GetVersionData().InTimmerHour(kOnlineWindowHours)) timers.online.reset();
}

void TimmerAdd() {
    Timers& timers = Timers::I();
    if (timers.online) CountOnlineTime(timers);
    if (!timers.modes.empty()) CountModeTime(timers);
}

void TimmerInit(LevelType mode) {
    Timers& timers = Timers::I();
    // The save rhythm is shared, so it restarts only when no other mode is being counted.
    if (timers.modes.empty()) timers.stepsSinceModeSave = 0;
    timers.modes[mode] = 0;
}

void TimmerRemove(LevelType mode) { Timers::I().modes.erase(mode); }

// With `atStart`, a total left in the store by an earlier run comes first. Otherwise the live
// counter is used, which is more exact than its last save.
void EventTimmer(LevelType mode, bool atStart) {
    const std::string key = ModeKey(mode);
    double seconds = 0;
    if (atStart && Store::I().Has(key)) {
        seconds = Store::I().GetFloat(key);
    } else if (Timers::I().modes.contains(mode)) {
        seconds = Timers::I().modes[mode];
    }
    if (seconds >= kShortestReportedSeconds) {
        // Fractions are dropped, so 5.9 seconds report 5. The limit comes before the cast because
        // converting a double too large for an int is undefined.
        const int amount = static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max()));
        SDKManager::OnEventPX_Array({{"event_name", "counting"},
                                     {"target_key", std::string(InfoOf(mode).timeKey)},
                                     {"amount", amount}});
    }
    // Deleted even when the time was too short to report, so that it can't turn up at a later
    // start.
    Store::I().Delete(key);
    TimmerRemove(mode);
}

}  // namespace tricklet::EventManager
