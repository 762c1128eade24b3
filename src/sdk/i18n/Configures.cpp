/*
 * Reads the language from the shared I18n at each call.
 */
#include "sdk/i18n/Configures.h"

#include "sdk/i18n/I18n.h"

namespace tricklet::HostSDK {

SystemLanguageExtend HostSDKConfigures::CurrentLanguage() const {
    return I18n::Instance().CurrentLanguageExtend();
}

}  // namespace tricklet::HostSDK
