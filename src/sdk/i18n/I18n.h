#pragma once

#include <array>
#include <map>

#include "engine/Callback.h"
#include "sdk/i18n/Configures.h"
#include "sdk/i18n/HostSDKTextUtils.h"
#include "sdk/i18n/Locale.h"
#include "sdk/i18n/TextHolder.h"

namespace tricklet::HostSDK {

class ResourcesNotFoundException : public Error {
public:
    using Error::Error;
};

/// The SDK's current language and its texts, which come from the sdk-texts.json files of the content. It
/// starts in the device's language. Main thread only.
class I18n {
public:
    static I18n& Instance() { return Shared<I18n>(); }

    /// Chooses the language without telling anyone.
    static void Init(SystemLanguageExtend language) { Instance().SetLocaleHolder(language, false); }

    /// Throws `ResourcesNotFoundException` for a missing id, or an extension that is not registered. An id
    /// that is missing from an extension gives an empty text.
    static std::string GetText(const std::string& id, const std::string& extName = {});
    static NullableText GetTextOrNull(const std::string& id, const std::string& extName = {});
    /// The text with each {n} replaced by argument n.
    template <class... Args>
    static std::string GetFormattedText(const std::string& id, const Args&... args) {
        const std::array<std::string, sizeof...(Args)> texts{fmt::format("{}", args)...};
        return HostSDKTextUtils::Format(GetText(id), texts);
    }

    /// The first of the device's languages that the SDK knows, or English. `hostMode` asks for the engine's
    /// own system language first, which here is that same one.
    static SystemLanguageExtend RequestSystemLanguage(bool hostMode);
    /// The preferred one first; may be empty.
    static std::vector<Locale> SystemLocales();

    SystemLanguageExtend CurrentLanguageExtend() const { return currentLanguage_; }
    /// Does nothing for the current language, or one that has no table. With `refresh`, every `Localization`
    /// is brought up to date and then `OnLanguageChanged` is raised.
    void SetLocaleHolder(SystemLanguageExtend language, bool refresh);
    ITextHolder& CurrentHolder();
    std::string operator[](const std::string& id);

    Signal<const IConfigures&> OnLanguageChanged;

private:
    void Refresh();

    SystemLanguageExtend currentLanguage_ = RequestSystemLanguage(false);
    ITextHolder* holder_ = nullptr;
    /// Further tables by name; the game has none.
    std::map<std::string, std::unique_ptr<ITextHolder>> extends_;
};

}  // namespace tricklet::HostSDK
