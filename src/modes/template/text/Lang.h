/*
 * Translates the application's language names into the codes that the text tables go by. Both
 * lookups search one fixed table from the front, and callers holding a code can test it with
 * `IsKnown` before use.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace tricklet::Modes {

/// The languages of the modes' text tables.
struct Lang {
    std::string_view code;
    /// As the application names it.
    std::string_view hostName;

    static constexpr std::string_view English = "en";
    static const std::array<Lang, 19> kAll;

    /// English for a language that the modes lack.
    static std::string_view FromHostName(std::string_view name) {
        // The match is exact: "German" gives "de", but "german" falls back to "en".
        const auto found = std::ranges::find(kAll, name, &Lang::hostName);
        return found == kAll.end() ? English : found->code;
    }
    static bool IsKnown(std::string_view code) { return std::ranges::count(kAll, code, &Lang::code) > 0; }
};

// Defined outside the struct, since an array can't hold `Lang` while that is still incomplete.
inline constexpr std::array<Lang, 19> Lang::kAll{{
    {"ar", "Arabic"},
    {"zh", "ChineseSimplified"},
    {"zh-Hant", "ChineseTraditional"},
    {"en", "English"},
    {"fr", "French"},
    {"de", "German"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"es", "Spanish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"vi", "Vietnamese"},
    {"hindi", "Hindi"},
    {"ms", "Malay"},
    {"pl", "Polish"},
}};

}  // namespace tricklet::Modes
