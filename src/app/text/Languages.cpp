/*
 * Holds one constant table that links each game language to its names, file code, tag and SDK
 * language, and finds rows by number or by name. InfoOf uses the number as an index, so rows must
 * stand in the order of LanEnum, with English first as the fallback.
 */
#include "app/text/Languages.h"

#include <array>

namespace tricklet {
namespace {

using enum LanEnum;
using Sdk = HostSDK::SystemLanguageExtend;

// clang-format off
constexpr auto kLanguages = std::to_array<LanguageInfo>({
    {en,   "en",   "en",   "en",    Sdk::English},
    {cn,   "cn",   "cn",   "zh-CN", Sdk::ChineseSimplified},
    {hant, "hant", "hant", "zh-TW", Sdk::ChineseTraditional},
    {ja,   "ja",   "jp",   "ja",    Sdk::Japanese},
    {fr,   "fr",   "FR",   "fr",    Sdk::French},
    {de,   "de",   "DE",   "de",    Sdk::German},
    {ru,   "ru",   "RU",   "ru",    Sdk::Russian},
    {ko,   "ko",   "ko",   "ko",    Sdk::Korean},
    {es,   "es",   "ES",   "es",    Sdk::Spanish},
    {it,   "it",   "IT",   "it",    Sdk::Italian},
    {pt,   "pt",   "PT",   "pt",    Sdk::Portuguese},
    {vi,   "vi",   "VI",   "vi",    Sdk::Vietnamese},
    {ar,   "ar",   "AR",   "ar",    Sdk::Arabic},
    {idn,  "idn",  "IDN",  "id",    Sdk::Indonesian},
    {th,   "th",   "TH",   "th",    Sdk::Thai},
    {tr,   "tr",   "TR",   "tr",    Sdk::Turkish},
    {hi,   "hi",   "HI",   "hi",    Sdk::Hindi},
    {tw,   "tw",   "hant", "zh-TW", Sdk::ChineseTraditional},
    {ms,   "ms",   "MS",   "ms",    Sdk::Malay},
    {pl,   "pl",   "PL",   "pl",    Sdk::Polish},
});
// clang-format on

}  // namespace

std::span<const LanguageInfo> AllLanguages() { return kLanguages; }

const LanguageInfo& InfoOf(LanEnum lan) {
    // The conversion turns none, which is -1, into a huge index, so one comparison catches
    // negative numbers as well as those past the last row, such as 20.
    const auto index = static_cast<std::size_t>(lan);
    return index < kLanguages.size() ? kLanguages[index] : kLanguages.front();
}

std::optional<LanEnum> FindLanguage(std::string_view name) {
    // The match is exact: "fr" finds French, while its file code "FR" finds nothing.
    for (const LanguageInfo& language : kLanguages) {
        if (language.name == name) return language.lan;
    }
    return {};
}

}  // namespace tricklet
