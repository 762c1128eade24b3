#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "app/text/LanEnum.h"
#include "sdk/i18n/SystemLanguageExtend.h"

namespace tricklet {

/// One language under all its names.
struct LanguageInfo {
    LanEnum lan;
    /// As in `LanEnum`.
    std::string_view name;
    /// As in "Language-FR" and "FR-sort".
    std::string_view fileCode;
    /// BCP 47, by which the text layout picks faces and breaks lines.
    std::string_view tag;
    HostSDK::SystemLanguageExtend sdk;
};

/// In the order of `LanEnum`.
std::span<const LanguageInfo> AllLanguages();
/// English for a number that is no language.
const LanguageInfo& InfoOf(LanEnum lan);
/// The language that has this name in `LanEnum`.
std::optional<LanEnum> FindLanguage(std::string_view name);

}  // namespace tricklet
