/*
 * Answers questions of language for the festival levels from the host SDK, asking afresh on each
 * call.
 */
#include "themes/springFestival/SpringFestivalLevel.h"

#include "sdk/i18n/I18n.h"

namespace tricklet {

bool SpringFestivalLevel::CNFlag() {
    using Language = HostSDK::SystemLanguageExtend;
    const Language language = HostSDK::I18n::Instance().CurrentLanguageExtend();
    return language == Language::Chinese || language == Language::ChineseSimplified ||
           language == Language::ChineseTraditional;
}

const Sprite& SpringFestivalLevel::ForLanguage(const std::vector<Sprite>& pairs, int pair) {
    // Pair 1 in Chinese is entry 3; at() throws if the list is too short.
    return pairs.at(2 * pair + (CNFlag() ? 1 : 0));
}

void SpringFestivalLevel::Say(Ref<Text> label, const std::string& key) {
    label->SetText(HostSDK::I18n::GetText(key));
}

}  // namespace tricklet
