/*
 * Looks texts up by id in the table of the language in force. A lookup compares that language with
 * the one last loaded and, only when they differ, fetches, decodes and swaps in the other table.
 * The languages on offer come from a separate table, "i18n", which the constructor reads.
 */
#include "sdk/i18n/TextHolder.h"

#include "engine/assets/Content.h"
#include "sdk/i18n/I18n.h"
#include "sdk/i18n/LanguageTextAsset.h"

namespace tricklet::HostSDK {
namespace {

Bytes ReadTable(std::string_view name) {
    const std::string bytes = Content::Read(fmt::format("HostI18n/{}", name));
    return {bytes.begin(), bytes.end()};
}

}  // namespace

const NullableText* AbsTextHolder::FindText(const std::string& id) {
    const SystemLanguageExtend language = I18n::Instance().CurrentLanguageExtend();
    if (currentLoadLanguage_ != language) {
        // Nothing changes until the read has succeeded, so after a failure the next lookup tries again.
        const std::optional<Bytes> table = LoadLanguageFromStream(language.Name());
        // An absent table still counts as loaded, so every id then gives a null pointer and no
        // further read is tried until the language changes.
        TextPairs entries = table ? LanguageTextAsset::Read(*table) : TextPairs();
        texts_.clear();
        for (auto& [key, value] : entries) texts_[std::move(key)] = std::move(value);
        currentLoadLanguage_ = language;
    }
    const auto found = texts_.find(id);
    return found == texts_.end() ? nullptr : &found->second;
}

void AbsTextHolder::Init(ByteView list) {
    for (const auto& [name, display] : LanguageTextAsset::Read(list)) {
        const SystemLanguageExtend language = SystemLanguageExtend::CreateFrom(name, /*throwErrorName=*/true);
        // Both vectors grow in step, so one index serves both. A repeated name keeps its first
        // place and takes the later display text: A, B, A gives two entries.
        const std::size_t index = std::ranges::find(languages_, language) - languages_.begin();
        if (index == languages_.size()) {
            languages_.push_back(language);
            displayLanguages_.emplace_back(language, "");
        }
        displayLanguages_[index].second = display.value_or("");
    }
}

ResourcesTextHolder::ResourcesTextHolder() { Init(ReadTable("i18n")); }

std::optional<Bytes> ResourcesTextHolder::LoadLanguageFromStream(std::string_view languageName) {
    return ReadTable(languageName);
}

}  // namespace tricklet::HostSDK
