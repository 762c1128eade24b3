#include "framework/storage/TimeText.h"

#include <map>
#include <regex>

#include "engine/Log.h"

namespace tricklet::Kestrel::Utils {
namespace {

using namespace std::chrono;
using Match = std::match_results<std::string_view::const_iterator>;

/// An optional group that did not match counts as zero.
int Number(const Match& match, int group) { return match[group].matched ? std::stoi(match.str(group)) : 0; }

/// Hours, minutes and seconds are three groups in a row.
std::optional<TimeSpan> TimeOfDay(const Match& match, int firstGroup) {
    const int h = Number(match, firstGroup), m = Number(match, firstGroup + 1),
              s = Number(match, firstGroup + 2);
    if (h > 23 || m > 59 || s > 59) return std::nullopt;
    return hours(h) + minutes(m) + seconds(s);
}

/// Years have four digits, or five from the year 10000 on, so that every date that is written reads back.
std::optional<LocalTime> ParseDate(std::string_view text) {
    static const std::regex kPattern(
        R"((?:(\d\d?)/(\d\d?)/(\d{4,5})|(\d{4,5})[-/](\d\d?)[-/](\d\d?))(?:[ T](\d\d?):(\d\d)(?::(\d\d))?)?)");
    Match match;
    if (!std::regex_match(text.begin(), text.end(), match, kPattern)) return std::nullopt;
    const year_month_day date = match[1].matched
                                    ? year(Number(match, 3)) / Number(match, 1) / Number(match, 2)
                                    : year(Number(match, 4)) / Number(match, 5) / Number(match, 6);
    const auto time = TimeOfDay(match, 7);
    if (!date.ok() || !time) return std::nullopt;
    return local_days(date) + *time;
}

/// `numbers` holds the value of each pattern letter; that of 'f' is in milliseconds.
std::string Format(std::string_view format, const std::map<char, long>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < format.size();) {
        const char letter = format[i];
        if (!numbers.contains(letter)) {
            if (letter == '\\' && i + 1 < format.size()) ++i;
            text += format[i++];
            continue;
        }
        const std::size_t width = std::min(format.find_first_not_of(letter, i), format.size()) - i;
        const long number = numbers.at(letter);
        if (letter == 'f') {
            text += fmt::format("{:03}0000", number).substr(0, width);
        } else {
            text += fmt::format("{:0{}}", letter == 'y' && width <= 2 ? number % 100 : number, width);
        }
        i += width;
    }
    return text;
}

}  // namespace

std::string GetDateTimeStr(LocalTime time) { return ToStringFormat(time, "MM/dd/yyyy HH:mm:ss"); }

std::optional<LocalTime> StringToDateTime(std::string_view text) {
    const auto time = ParseDate(text);
    if (!time && !text.empty()) Log::Warning("\"{:.40}\" is no date and is ignored", text);
    return time;
}

std::string GetTimeSpanStr(TimeSpan span) {
    std::string format = span < TimeSpan::zero() ? "-" : "";
    format += abs(span) >= days(1) ? "d.hh:mm:ss" : "hh:mm:ss";
    if (span % seconds(1) != TimeSpan::zero()) format += ".fffffff";
    return ToStringFormat(span, format);
}

TimeSpan ToTimeSpan(std::string_view text) {
    static const std::regex kPattern(R"((-)?(?:(\d{1,8})\.)?(\d\d?):(\d\d?):(\d\d?)(?:\.(\d{1,7}))?)");
    Match match;
    if (!std::regex_match(text.begin(), text.end(), match, kPattern)) return {};
    const auto time = TimeOfDay(match, 3);
    if (!time) return {};
    const TimeSpan fraction(std::stoi((match.str(6) + "000").substr(0, 3)));
    const TimeSpan span = days(Number(match, 2)) + *time + fraction;
    return match[1].matched ? -span : span;
}

std::string ToStringFormat(LocalTime time, std::string_view format) {
    const local_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return Format(format, {{'y', static_cast<int>(date.year())},
                           {'M', static_cast<unsigned>(date.month())},
                           {'d', static_cast<unsigned>(date.day())},
                           {'H', clock.hours().count()},
                           {'h', make12(clock.hours()).count()},
                           {'m', clock.minutes().count()},
                           {'s', clock.seconds().count()},
                           {'f', clock.subseconds().count()}});
}

std::string ToStringFormat(TimeSpan span, std::string_view format) {
    if (format == TIMESPAN_FORMAT) return GetTimeSpanStr(span);
    const hh_mm_ss clock(abs(span) % days(1));
    return Format(format, {{'d', floor<days>(abs(span)).count()},
                           {'h', clock.hours().count()},
                           {'m', clock.minutes().count()},
                           {'s', clock.seconds().count()},
                           {'f', clock.subseconds().count()}});
}

}  // namespace tricklet::Kestrel::Utils
