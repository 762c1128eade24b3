/*
 * Defines a small value type for languages, made of a numeric flag and two names, together with
 * its constants. The flag alone is the identity: comparisons use it, and conversions to and from
 * system numbers go through it. The names are views that the value does not own. The constants are
 * declared in the class and defined below it, and the lookup array in the source file must list
 * them in flag order.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace tricklet::HostSDK {

/// One of the 45 languages that the SDK can name. Values compare by their flag alone.
class SystemLanguageExtend {
public:
    /// Flags up to 42 are the system's language numbers; the languages that it lacks stand above this.
    static constexpr std::int32_t SysFlagSeparator = 0x0F000000;
    // 0x0F000001, which is above the separator, so ToSystemLanguage does not pass it on as a
    // system number.
    static constexpr std::int32_t ExtHindi = SysFlagSeparator + 1;
    static constexpr std::int32_t ExtMalay = SysFlagSeparator + 2;

    // Only declared here, because the class is still incomplete and cannot hold constexpr objects
    // of its own type. A new language needs a name here, a definition below and an entry in kAll;
    // to be recognised from the device's locale it also needs a code in Locale.cpp.
    static const SystemLanguageExtend Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese,
        Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
        Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
        Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian,
        Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hindi, Malay;

    /// The names are not copied. An empty `localName` means the same as `name`.
    constexpr SystemLanguageExtend(std::int32_t flag, std::string_view name, std::string_view localName = {})
        : flag_(flag), name_(name), localName_(localName.empty() ? name : localName) {}

    /// The language of exactly that `Name`. Any other name gives `Unknown`, or throws if `throwErrorName`.
    static SystemLanguageExtend CreateFrom(std::string_view name, bool throwErrorName = false);
    /// A number that the system does not use gives a value without names.
    static SystemLanguageExtend FromSystemLanguage(std::int32_t number);
    /// Hindi and Malay have no number, and give that of `Unknown`.
    std::int32_t ToSystemLanguage() const;

    // The raw number, which for Hindi and Malay is not a system number; ToSystemLanguage filters
    // those.
    constexpr std::int32_t Flag() const { return flag_; }
    /// In English; it also names the language's text table.
    constexpr std::string_view Name() const { return name_; }
    /// In the language itself.
    constexpr std::string_view LocalName() const { return localName_; }

    // Names are ignored, so a nameless value made from the number 0x0F000001 equals Hindi.
    constexpr bool operator==(const SystemLanguageExtend& other) const { return flag_ == other.flag_; }
    // Written out because a defaulted version would compare the names as well. Sorting follows the
    // flags, which puts Hindi and Malay after Unknown.
    constexpr auto operator<=>(const SystemLanguageExtend& other) const { return flag_ <=> other.flag_; }
    // Allows a test against a bare number: English == 10 is true.
    constexpr bool operator==(std::int32_t number) const { return flag_ == number; }

private:
    // The value's whole identity. Two languages sharing a flag would be equal everywhere, so each
    // constant needs its own.
    std::int32_t flag_;
    // A view only: whoever constructs a value must keep the characters alive. The constants below
    // use string literals, which last as long as the program.
    std::string_view name_;
    // Holds the same view as name_ when no local name was given, so it is empty only if that is
    // empty too.
    std::string_view localName_;
};

// Without a third argument the local name falls back to the first, so LocalName gives "Afrikaans".
// Being inline, these definitions may appear in every source file that includes the header.
inline constexpr SystemLanguageExtend SystemLanguageExtend::Afrikaans{0, "Afrikaans"};
// The language for which Localization sets its SDF labels to run right to left.
inline constexpr SystemLanguageExtend SystemLanguageExtend::Arabic{1, "Arabic", "العربية"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Basque{2, "Basque", "euskara"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Belarusian{3, "Belarusian", "беларуская мова"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Bulgarian{4, "Bulgarian", "български език"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Catalan{5, "Catalan", "català, valencià"};
// Chinese without a script. Locale::ToLanguage does not return it, but picks one of the two
// variants, 40 or 41.
inline constexpr SystemLanguageExtend SystemLanguageExtend::Chinese{6, "Chinese", "汉语"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Czech{7, "Czech", "čeština"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Danish{8, "Danish"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Dutch{9, "Dutch", "Nederlands, Vlaams"};
// The fallback of I18n, both when no device locale is known and when the holder lacks the starting
// language.
inline constexpr SystemLanguageExtend SystemLanguageExtend::English{10, "English"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Estonian{11, "Estonian", "esti keel"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Faroese{12, "Faroese", "føroyskt"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Finnish{13, "Finnish", "suomi"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::French{14, "French", "français"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::German{15, "German", "Deutsch"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Greek{16, "Greek", "ελληνικά"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Hebrew{17, "Hebrew", "עברית"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Hungarian{18, "Hungarian", "magyar"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Icelandic{19, "Icelandic", "Íslenska"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Indonesian{20, "Indonesian", "Bahasa Indonesia"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Italian{21, "Italian", "Italiano"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Japanese{22, "Japanese", "日本語"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Korean{23, "Korean", "한국어"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Latvian{24, "Latvian", "latviešu valoda"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Lithuanian{25, "Lithuanian", "lietuvių kalba"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Norwegian{26, "Norwegian", "Norsk"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Polish{27, "Polish", "język polski"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Portuguese{28, "Portuguese", "Português"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Romanian{29, "Romanian", "Română"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Russian{30, "Russian", "русский"};
// The locale code "sr" leads here. CreateFrom needs the name as one word, "SerboCroatian".
inline constexpr SystemLanguageExtend SystemLanguageExtend::SerboCroatian{31, "SerboCroatian",
                                                                          "српски језик"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Slovak{32, "Slovak", "Slovenčina"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Slovenian{33, "Slovenian", "Slovenski jezik"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Spanish{34, "Spanish", "Español"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Swedish{35, "Swedish", "Svenska"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Thai{36, "Thai", "ไทย"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Turkish{37, "Turkish", "Türkçe"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Ukrainian{38, "Ukrainian", "Українська"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::Vietnamese{39, "Vietnamese", "Tiếng Việt"};
// Chosen for the locale language "zh" with the region "CN".
inline constexpr SystemLanguageExtend SystemLanguageExtend::ChineseSimplified{40, "ChineseSimplified",
                                                                              "简体中文"};
inline constexpr SystemLanguageExtend SystemLanguageExtend::ChineseTraditional{41, "ChineseTraditional",
                                                                               "繁體中文"};
// The highest flag that FromSystemLanguage looks up in kAll, so its value bounds the indexing
// there. It is also the answer of CreateFrom for an unmatched name and of ToSystemLanguage for a
// flag out of range.
inline constexpr SystemLanguageExtend SystemLanguageExtend::Unknown{42, "Unknown"};
// Its position in kAll is 43, which is unrelated to its flag.
inline constexpr SystemLanguageExtend SystemLanguageExtend::Hindi{ExtHindi, "Hindi", "हिन्दी"};
// Converting to a system number and back loses it: Malay gives 42, and 42 gives Unknown.
inline constexpr SystemLanguageExtend SystemLanguageExtend::Malay{ExtMalay, "Malay", "Melayu Malaysia"};

}  // namespace tricklet::HostSDK
