/*
 * Keeps the first launch as text and measures elapsed time from it, on the device's clock.
 */
#include "app/progress/VersionData.h"

#include "framework/storage/TimeText.h"

namespace tricklet {

LocalTime VersionData::GetDTMark() const {
    return Kestrel::Utils::StringToDateTime(markDT).value_or(Device::I().Now());
}

bool VersionData::SetDTMark() {
    // Text that cannot be parsed counts as no mark and is overwritten.
    if (Kestrel::Utils::StringToDateTime(markDT)) return false;
    markDT = Kestrel::Utils::GetDateTimeStr(Device::I().Now());
    return true;
}

bool VersionData::InTimmerHour(float hours) const {
    using Hours = std::chrono::duration<double, std::chrono::hours::period>;
    // Without a readable mark the difference is about zero, so a positive window counts as open.
    return Device::I().Now() - GetDTMark() <= Hours(hours);
}

void VersionData::Bind(Kestrel::JsonFields& f) {
    f("version", version)("lastVersion", lastVersion)("markDT", markDT)("UserSelectMark", UserSelectMark);
}

}  // namespace tricklet
