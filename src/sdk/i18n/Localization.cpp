/*
 * Writes the text of a key to a label, or to a custom holder component. Start, key changes and
 * language changes all lead to RefreshText, which either raises transformText or fetches the
 * localized text and passes it to SetText. The holder type decides where SetText writes.
 */
#include "sdk/i18n/Localization.h"

#include "engine/draw/Text.h"
#include "sdk/i18n/I18n.h"

namespace tricklet::HostSDK {

TRICKLET_COMPONENT(Localization);

void Read(const FieldValue& value, LocalizationType& out) {
    out =
        value.Choice<LocalizationType>({{"Text", LocalizationType::Text},
                                        {"LocalizationTextHolder", LocalizationType::LocalizationTextHolder},
                                        {"SdfText", LocalizationType::SdfText},
                                        {"SdfCanvasText", LocalizationType::SdfCanvasText}});
}

void Localization::Bind(Fields& f) {
    f("key", key_)("extName", extName_)("immuneError", immuneError_)("holderType", holderType_);
    f("transformText", transformText)("fixFont", fixFont_).Optional("holder", holder_);
}

// Refreshes even when the key is unchanged, unlike SetExtName.
void Localization::SetKey(NullableText key) {
    key_ = std::move(key);
    RefreshText();
}

void Localization::SetExtName(std::string extName) {
    if (extName == extName_) return;
    extName_ = std::move(extName);
    RefreshText();
}

void Localization::Rebind() {
    // The custom type keeps its holder, because CustomHolder has no fallback to this node.
    if (holderType_ != LocalizationType::LocalizationTextHolder) holder_ = nullptr;
}

NullableText Localization::GetText() const {
    if (holderType_ == LocalizationType::LocalizationTextHolder) {
        const ILocalizationTextHolder* holder = CustomHolder();
        return holder ? NullableText(holder->GetText()) : std::nullopt;
    }
    const Ref<Text> label = LabelNode()->Get<Text>();
    return label ? NullableText(label->GetText()) : std::nullopt;
}

void Localization::SetText(std::string text) {
    if (holderType_ == LocalizationType::LocalizationTextHolder) {
        if (ILocalizationTextHolder* holder = CustomHolder()) holder->SetText(std::move(text));
    } else if (const Ref<Text> label = LabelNode()->Get<Text>()) {
        // A plain Text keeps whatever direction it has; for the SDF types it is set again on each
        // write, so it follows a language switch.
        if (holderType_ != LocalizationType::Text) {
            label->SetRightToLeft(I18n::Instance().CurrentLanguageExtend() == SystemLanguageExtend::Arabic);
        }
        label->SetText(std::move(text));
    }
}

std::string Localization::LocalizedText() const {
    if (!key_) return {};
    // With immuneError_, a missing id or unregistered extension gives an empty string; otherwise
    // GetText may throw.
    return immuneError_ ? I18n::GetTextOrNull(*key_, extName_).value_or("") : I18n::GetText(*key_, extName_);
}

void Localization::RefreshText() {
    if (!IsEnabled()) return;
    // Without a key the signal is not raised, and the label is emptied by the line below.
    if (key_ && transformText.HasListeners()) return transformText();
    SetText(LocalizedText());
}

void Localization::OnConfiguresChange(const IConfigures& configures) {
    if (configures.LanguageChange()) RefreshText();
}

Ref<Node> Localization::LabelNode() const { return holder_ ? holder_ : Ref<Node>(&GetNode()); }

// Null means that no holder is set, which callers treat as nothing to read or write. A holder node
// that lacks the component is an error.
ILocalizationTextHolder* Localization::CustomHolder() const {
    if (!holder_) return nullptr;
    auto* holder = holder_->GetRaw<ILocalizationTextHolder>();
    if (!holder) throw Error("{} has no ILocalizationTextHolder", holder_->Path());
    return holder;
}

}  // namespace tricklet::HostSDK
