/*
 * Loads the analytics counters from one store entry on first use and hands out that shared copy.
 * Changes stay in memory until `Save` writes the whole struct back.
 */
#include "app/analytics/EventData.h"

#include "engine/Shared.h"
#include "framework/storage/FileUtils.h"

namespace tricklet {
namespace {

constexpr std::string_view kStoreKey = "EventData";

struct Saved {
    // When nothing can be read, the counters start fresh: flags false, counts 0.
    EventData data = Kestrel::FileUtils::ReadData<EventData>(kStoreKey).value_or(EventData());
};

}  // namespace

EventData& EventData::I() { return Shared<Saved>().data; }

void EventData::Save() const { Kestrel::FileUtils::SaveData(kStoreKey, *this); }

// The strings name the saved fields. Changing one would lose the value already stored under it.
void EventData::Bind(Kestrel::JsonFields& f) {
    f("TimeLimit48_Online15", TimeLimit48_Online15)("TimeLimit48_Online20", TimeLimit48_Online20);
    f("TimeLimit48_Online25", TimeLimit48_Online25)("TimeLimit48_Online30", TimeLimit48_Online30);
    f("TimeLimit48_Online40", TimeLimit48_Online40)("TimeLimit48_Online50", TimeLimit48_Online50);
    f("TimeLimit48_Online60", TimeLimit48_Online60);
    f("LvCompletedCount", LvCompletedCount)("SkipCount", SkipCount);
    f("lvCompletedCount_Detective", lvCompletedCount_Detective);
}

}  // namespace tricklet
