/*
 * Reads the settings from a JSON asset at every call. A missing or unreadable file gives the
 * defaults: no developer code and an empty link.
 */
#include "app/config/AppSettings.h"

#include "engine/assets/Content.h"
#include "framework/storage/JsonUtils.h"

namespace tricklet {

AppSettings AppSettings::Load() {
    const std::string text = Content::ReadText("Configs/app-settings.json").value_or("");
    return Kestrel::JsonUtils::ToObject<AppSettings>(text).value_or(AppSettings());
}

void AppSettings::Bind(Kestrel::JsonFields& f) { f("developerCode", developerCode)("shareLink", shareLink); }

}  // namespace tricklet
