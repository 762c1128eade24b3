#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Device.h"

namespace tricklet {

inline constexpr std::string_view kDataVersion = "2.1.9.0";

namespace Kestrel {
class JsonFields;
}

/// Marks the first launch, and tells players of earlier versions from new ones.
struct VersionData {
    std::string version, lastVersion;
    /// The first launch, as stored.
    std::string markDT;
    /// The choice for new players has been offered.
    bool UserSelectMark = false;

    /// The first launch; now when there is none that can be read.
    LocalTime GetDTMark() const;
    /// Marks now as the first launch, unless there is one. Answers whether it did.
    bool SetDTMark();
    /// No more than this many hours have passed since the first launch.
    bool InTimmerHour(float hours) const;

    void Bind(Kestrel::JsonFields& f);
};

}  // namespace tricklet
