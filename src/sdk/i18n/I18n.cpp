/*
 * Looks up texts and switches the language. Lookups go to the current holder, or to a named
 * extension table. The holder is fetched on first use, which may also correct the starting
 * language to English. A switch stores the language first and, if asked, then updates the labels
 * in the scene and raises the signal.
 */
#include "sdk/i18n/I18n.h"

#include "engine/Device.h"
#include "engine/Scene.h"
#include "sdk/i18n/Localization.h"

namespace tricklet::HostSDK {
namespace {

bool Offers(const ITextHolder& holder, SystemLanguageExtend language) {
    return std::ranges::count(holder.Languages(), language) > 0;
}

}  // namespace

std::string I18n::GetText(const std::string& id, const std::string& extName) {
    if (extName.empty()) return Instance()[id];
    if (!Instance().extends_.contains(extName))
        throw ResourcesNotFoundException("not found ext: {}", extName);
    return GetTextOrNull(id, extName).value_or("");
}

NullableText I18n::GetTextOrNull(const std::string& id, const std::string& extName) {
    I18n& self = Instance();
    if (!extName.empty() && !self.extends_.contains(extName)) return std::nullopt;
    // A null pointer means that the id is missing, and a pointer to an empty optional that its
    // text is null. Both come back as no text.
    const NullableText* text =
        (extName.empty() ? self.CurrentHolder() : *self.extends_.at(extName)).FindText(id);
    return text ? *text : std::nullopt;
}

SystemLanguageExtend I18n::RequestSystemLanguage(bool /*hostMode*/) {
    for (const Locale& locale : SystemLocales()) {
        // Unknown locales are skipped: "ga_IE" followed by "fr_FR" gives French.
        if (const auto language = locale.ToLanguage()) return *language;
    }
    return SystemLanguageExtend::English;
}

std::vector<Locale> I18n::SystemLocales() {
    std::vector<Locale> locales;
    for (const std::string& name : Device::I().Locales()) locales.push_back(Locale::Parse(name));
    return locales;
}

void I18n::SetLocaleHolder(SystemLanguageExtend language, bool refresh) {
    // CurrentHolder must run before the comparison, because its first call may change
    // currentLanguage_ to English.
    if (!Offers(CurrentHolder(), language) || language == currentLanguage_) return;
    currentLanguage_ = language;
    if (refresh) Refresh();
}

ITextHolder& I18n::CurrentHolder() {
    if (!holder_) {
        holder_ = &ResourcesTextHolder::Instance();
        if (!Offers(*holder_, currentLanguage_)) currentLanguage_ = SystemLanguageExtend::English;
    }
    return *holder_;
}

std::string I18n::operator[](const std::string& id) {
    const NullableText* text = CurrentHolder().FindText(id);
    if (!text) throw ResourcesNotFoundException("{}not found.", id);
    // An id that exists with a null text gives an empty string, not an exception.
    return text->value_or("");
}

void I18n::Refresh() {
    const HostSDKConfigures change(/*languageChange=*/true);
    const Scene& scene = Scene::I();
    for (const Node* root : {&scene.Canvas(), &scene.World(), &scene.Backstage()}) {
        for (const Ref<Localization>& label : root->GetAllBelow<Localization>()) {
            // One missing text must not leave the rest of the game in the old language.
            Guarded([&] { label->OnConfiguresChange(change); });
        }
    }
    // Raised last, so listeners find the labels already refreshed.
    OnLanguageChanged(change);
}

}  // namespace tricklet::HostSDK
