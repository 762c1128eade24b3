/*
 * Turns device locale names into a language code and region, and those into an SDK language. Parse
 * normalises the letter case, which the exact comparisons in ToLanguage rely on. Chinese is
 * decided by region; other languages come from a code table.
 */
#include "sdk/i18n/Locale.h"

#include <algorithm>
#include <cctype>

namespace tricklet::HostSDK {
namespace {

using Language = SystemLanguageExtend;

struct CodedLanguage {
    std::string_view code;
    Language language;
};

constexpr CodedLanguage kLanguagesByCode[] = {
    {"af", Language::Afrikaans},  {"ar", Language::Arabic},     {"be", Language::Belarusian},
    {"bg", Language::Bulgarian},  {"ca", Language::Catalan},    {"cs", Language::Czech},
    {"da", Language::Danish},     {"de", Language::German},     {"el", Language::Greek},
    {"en", Language::English},    {"es", Language::Spanish},    {"et", Language::Estonian},
    {"eu", Language::Basque},     {"fi", Language::Finnish},    {"fo", Language::Faroese},
    {"fr", Language::French},     {"he", Language::Hebrew},     {"hi", Language::Hindi},
    {"hu", Language::Hungarian},  {"id", Language::Indonesian}, {"is", Language::Icelandic},
    {"it", Language::Italian},    {"ja", Language::Japanese},   {"ko", Language::Korean},
    {"lt", Language::Lithuanian}, {"lv", Language::Latvian},    {"ms", Language::Malay},
    {"nl", Language::Dutch},      {"no", Language::Norwegian},  {"pl", Language::Polish},
    {"pt", Language::Portuguese}, {"ro", Language::Romanian},   {"ru", Language::Russian},
    {"sk", Language::Slovak},     {"sl", Language::Slovenian},  {"sr", Language::SerboCroatian},
    {"sv", Language::Swedish},    {"th", Language::Thai},       {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},  {"vi", Language::Vietnamese}};

}  // namespace

Locale Locale::Parse(std::string_view name) {
    Locale locale;
    // Cuts the encoding or modifier: "de_DE.UTF-8" becomes "de_DE". With neither, the whole name
    // stays.
    name = name.substr(0, name.find_first_of(".@"));
    for (bool first = true; !name.empty(); first = false) {
        std::string part(name.substr(0, name.find_first_of("_-")));
        // Removes the part and its separator. The last part has no separator, so the minimum keeps
        // the count within the name.
        name.remove_prefix(std::min(part.size() + 1, name.size()));
        for (char& c : part) {
            // The C case functions are undefined for negative values, which a plain char may hold.
            const auto letter = static_cast<unsigned char>(c);
            c = static_cast<char>(first ? std::tolower(letter) : std::toupper(letter));
        }
        // "zh-Hant-TW" gives Language "zh", passes over "HANT" and takes "TW" as the region. The
        // first fitting part wins, and "es-419" has the region "419".
        if (first) {
            locale.Language = part;
        } else if (!locale.Region && (part.size() == 2 || part.size() == 3)) {  // Four letters name a script.
            locale.Region = part;
        }
    }
    return locale;
}

std::optional<SystemLanguageExtend> Locale::ToLanguage() const {
    if (Language == "zh") {
        // A missing region compares unequal to "CN" and so gives ChineseTraditional.
        return Region == "CN" ? SystemLanguageExtend::ChineseSimplified
                              : SystemLanguageExtend::ChineseTraditional;
    }
    // `Language` is this locale's string here, not the alias above, as the member hides it.
    const auto* found = std::ranges::find(kLanguagesByCode, Language, &CodedLanguage::code);
    return found == std::end(kLanguagesByCode) ? std::nullopt : std::optional(found->language);
}

}  // namespace tricklet::HostSDK
