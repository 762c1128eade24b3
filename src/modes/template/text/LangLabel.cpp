/*
 * Sets the label's text when its key is set, when it is enabled and when the language changes.
 */
#include "modes/template/text/LangLabel.h"

#include "engine/draw/Text.h"

namespace tricklet::Modes {

TRICKLET_COMPONENT(LangLabel);

void LangLabel::SetLabelKey(std::optional<std::string> key) {
    labelKey = std::move(key);
    OnLangChange();
}

void LangLabel::OnEnable() {
    Link().onLangCallbacks.Connect(this, [this](const std::string&) { OnLangChange(); });
    // Catches up with a language change that came while the label was disabled.
    OnLangChange();
}

void LangLabel::OnDisable() { Link().onLangCallbacks.Disconnect(this); }

void LangLabel::OnLangChange() {
    if (labelKey) Get<Text>()->SetText(GetText(*labelKey));
}

}  // namespace tricklet::Modes
