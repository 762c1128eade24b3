#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Device.h"
#include "framework/storage/JsonFields.h"

namespace tricklet::Kestrel {

/// The difference of two `LocalTime`s.
using TimeSpan = std::chrono::milliseconds;

/// Dates and durations as stored text, the same in every language.
namespace Utils {

inline constexpr std::string_view TIMESPAN_FORMAT = "c";

/// "01/05/2024 08:03:09" is the fifth of January.
std::string GetDateTimeStr(LocalTime time);
/// Also reads a date without a time, and "2024-01-05 08:03:09". None for an empty text, and, with a
/// warning, for one that is no date.
std::optional<LocalTime> StringToDateTime(std::string_view text);

/// "[-][d.]hh:mm:ss[.fffffff]"
std::string GetTimeSpanStr(TimeSpan span);
/// Zero for a text in any other form.
TimeSpan ToTimeSpan(std::string_view text);
inline TimeSpan ToTimeSpan(int seconds) { return std::chrono::seconds(seconds); }

/// In a pattern, a run of one letter is a number padded to its length: y, M, d, H, h (1 to 12), m, s
/// and f (fractions of a second). A backslash keeps the next letter as it is. "yyyy-MM-dd HH:mm"
std::string ToStringFormat(LocalTime time, std::string_view format);
/// The same with d, h, m, s and f, or `TIMESPAN_FORMAT`.
std::string ToStringFormat(TimeSpan span, std::string_view format);

}  // namespace Utils

/// A date that a record stores as text.
struct DateTimeEx {
    std::string str;

    DateTimeEx() = default;
    DateTimeEx(LocalTime time) : str(Utils::GetDateTimeStr(time)) {}
    std::optional<LocalTime> DateTime() const { return Utils::StringToDateTime(str); }
    void Bind(JsonFields& f) { f("str", str); }
};

/// A duration that a record stores as text.
struct TimeSpanEx {
    std::string str;

    TimeSpanEx() = default;
    TimeSpanEx(TimeSpan span) : str(Utils::GetTimeSpanStr(span)) {}
    operator TimeSpan() const { return Utils::ToTimeSpan(str); }
    void Bind(JsonFields& f) { f("str", str); }
};

}  // namespace tricklet::Kestrel
