#pragma once

#include <unordered_map>

#include "engine/Shared.h"
#include "sdk/i18n/SystemLanguageExtend.h"
#include "sdk/records/NativeData.h"

namespace tricklet::HostSDK {

/// A source of texts in several languages.
class ITextHolder {
public:
    virtual ~ITextHolder() = default;

    /// The text in `I18n`'s current language, good until that changes; a null pointer when the id is missing.
    virtual const NullableText* FindText(const std::string& id) = 0;
    /// In the order of the language choice.
    virtual const std::vector<SystemLanguageExtend>& Languages() const = 0;
    /// The same, each with the text to show for it.
    virtual const std::vector<std::pair<SystemLanguageExtend, std::string>>& DisplayLanguages() const = 0;
};

/// Holds the binary table of one language at a time, and loads another on the first lookup after a change.
class AbsTextHolder : public ITextHolder {
public:
    const NullableText* FindText(const std::string& id) override;
    const std::vector<SystemLanguageExtend>& Languages() const override { return languages_; }
    const std::vector<std::pair<SystemLanguageExtend, std::string>>& DisplayLanguages() const override {
        return displayLanguages_;
    }

protected:
    /// Reads the table that lists the languages. Throws for a name that is none.
    void Init(ByteView list);
    /// The table of a language; none stands for an empty one.
    virtual std::optional<Bytes> LoadLanguageFromStream(std::string_view languageName) = 0;

private:
    std::optional<SystemLanguageExtend> currentLoadLanguage_;
    std::unordered_map<std::string, NullableText> texts_;
    std::vector<SystemLanguageExtend> languages_;
    std::vector<std::pair<SystemLanguageExtend, std::string>> displayLanguages_;
};

/// The tables under "HostI18n/", which the build makes from every sdk-texts.json.
class ResourcesTextHolder final : public AbsTextHolder {
public:
    static ResourcesTextHolder& Instance() { return Shared<ResourcesTextHolder>(); }
    ResourcesTextHolder();

private:
    std::optional<Bytes> LoadLanguageFromStream(std::string_view languageName) override;
};

}  // namespace tricklet::HostSDK
