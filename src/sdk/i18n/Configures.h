/*
 * Describes a configuration change to those who react to it. The change flag is fixed at
 * construction, while the language is looked up when asked for, so a kept object reports later
 * languages too.
 */
#pragma once

#include "sdk/i18n/SystemLanguageExtend.h"

namespace tricklet::HostSDK {

/// What has changed in the SDK's configuration.
class IConfigures {
public:
    virtual ~IConfigures() = default;
    virtual bool LanguageChange() const = 0;
    virtual SystemLanguageExtend CurrentLanguage() const = 0;
};

class HostSDKConfigures final : public IConfigures {
public:
    explicit HostSDKConfigures(bool languageChange) : languageChange_(languageChange) {}

    bool LanguageChange() const override { return languageChange_; }
    SystemLanguageExtend CurrentLanguage() const override;

private:
    bool languageChange_;
};

}  // namespace tricklet::HostSDK
