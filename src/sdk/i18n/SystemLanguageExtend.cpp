/*
 * Converts names and system numbers to languages and back. One array serves both lookups: names
 * are searched for through all of it, while system numbers index directly into its front part.
 */
#include "sdk/i18n/SystemLanguageExtend.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"

namespace tricklet::HostSDK {
namespace {

using Language = SystemLanguageExtend;

// The order is a contract: the entry at index n must have flag n for 0 to 42, since
// FromSystemLanguage indexes by number. Hindi and Malay have far larger flags, so they stand after
// Unknown, where only the search by name reaches them.
constexpr std::array kAll = {Language::Afrikaans,
                             Language::Arabic,
                             Language::Basque,
                             Language::Belarusian,
                             Language::Bulgarian,
                             Language::Catalan,
                             Language::Chinese,
                             Language::Czech,
                             Language::Danish,
                             Language::Dutch,
                             Language::English,
                             Language::Estonian,
                             Language::Faroese,
                             Language::Finnish,
                             Language::French,
                             Language::German,
                             Language::Greek,
                             Language::Hebrew,
                             Language::Hungarian,
                             Language::Icelandic,
                             Language::Indonesian,
                             Language::Italian,
                             Language::Japanese,
                             Language::Korean,
                             Language::Latvian,
                             Language::Lithuanian,
                             Language::Norwegian,
                             Language::Polish,
                             Language::Portuguese,
                             Language::Romanian,
                             Language::Russian,
                             Language::SerboCroatian,
                             Language::Slovak,
                             Language::Slovenian,
                             Language::Spanish,
                             Language::Swedish,
                             Language::Thai,
                             Language::Turkish,
                             Language::Ukrainian,
                             Language::Vietnamese,
                             Language::ChineseSimplified,
                             Language::ChineseTraditional,
                             Language::Unknown,
                             Language::Hindi,
                             Language::Malay};

}  // namespace

SystemLanguageExtend SystemLanguageExtend::CreateFrom(std::string_view name, bool throwErrorName) {
    // The match is exact and case-sensitive: "French" is found, "french" is not.
    const auto found = std::ranges::find(kAll, name, &Language::Name);
    if (found != kAll.end()) return *found;
    if (throwErrorName) throw Error("Unknown language: {}", name);
    return Unknown;
}

SystemLanguageExtend SystemLanguageExtend::FromSystemLanguage(std::int32_t number) {
    // 10 gives English. 43 and -1 lie outside the indexed part and give a value that keeps the
    // number but has empty names.
    return number >= 0 && number <= Unknown.Flag() ? kAll[number] : Language(number, {});
}

std::int32_t SystemLanguageExtend::ToSystemLanguage() const {
    // French gives 14, and a nameless 43 gives 43 again, so numbers up to the separator survive a
    // round trip. Hindi lies above it and a negative flag below zero, so both give 42.
    return flag_ >= 0 && flag_ <= SysFlagSeparator ? flag_ : Unknown.Flag();
}

}  // namespace tricklet::HostSDK
