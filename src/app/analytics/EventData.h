#pragma once

namespace tricklet {

namespace Kestrel {
class JsonFields;
}

/// The saved analytics counters.
struct EventData {
    /// Read from the store on first use.
    static EventData& I();
    void Save() const;

    /// The minutes of online time reached in the first two days.
    bool TimeLimit48_Online15 = false, TimeLimit48_Online20 = false, TimeLimit48_Online25 = false,
         TimeLimit48_Online30 = false, TimeLimit48_Online40 = false, TimeLimit48_Online50 = false,
         TimeLimit48_Online60 = false;
    /// Levels finished for the first time, those of them that were skipped, and detective cases.
    int LvCompletedCount = 0, SkipCount = 0, lvCompletedCount_Detective = 0;

    void Bind(Kestrel::JsonFields& f);
};

}  // namespace tricklet
