/*
 * Looks up a label's text by its key and sets it again whenever LanguageManager signals a change.
 */
#include "app/text/Caption.h"

#include "app/text/LanguageManager.h"
#include "engine/draw/Text.h"
#include "sdk/i18n/I18n.h"

namespace tricklet {

TRICKLET_COMPONENT(Caption);

void Caption::Awake() {
    LanguageManager::I().changed.Connect(this, &Caption::Refresh);
    Refresh();
}

void Caption::SetKey(std::string key) {
    key_ = std::move(key);
    // Find prefers the SDK's key, so one left here would hide the new key.
    sdkKey_.clear();
    Refresh();
}

std::optional<std::string> Caption::Find() const {
    if (!sdkKey_.empty()) return HostSDK::I18n::GetTextOrNull(sdkKey_);
    const LevelInfo& info = LanguageManager::I().GetLevelGuide(key_);
    // A missing key yields an empty record, so comparing keys tells it from an entry whose text is
    // empty.
    return info.lanKey == key_ ? std::optional(info.question) : std::nullopt;
}

void Caption::Refresh() {
    const Ref<Text> label = Get<Text>();
    if (!label) throw Error("{} has a caption but no label", GetNode().Path());
    const auto text = Find();
    if (!text) Log::Error("{}: there is no text \"{}\"", GetNode().Path(), sdkKey_.empty() ? key_ : sdkKey_);
    label->SetText(text.value_or(""));
}

}  // namespace tricklet
