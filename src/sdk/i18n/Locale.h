#pragma once

#include <optional>
#include <string>

#include "sdk/i18n/SystemLanguageExtend.h"

namespace tricklet::HostSDK {

/// One entry of the device's locale list.
struct Locale {
    std::string Language;               ///< Lower case.
    std::optional<std::string> Region;  ///< Upper case.

    /// Reads the likes of "pt_BR", "de_DE.UTF-8" and "zh-Hant-TW".
    static Locale Parse(std::string_view name);

    std::string Code() const { return Language + Region.value_or(""); }
    /// None for a language that the SDK does not know.
    std::optional<SystemLanguageExtend> ToLanguage() const;

    bool operator==(const Locale& other) const { return Code() == other.Code(); }
};

}  // namespace tricklet::HostSDK
