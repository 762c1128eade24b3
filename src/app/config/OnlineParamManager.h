#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Shared.h"
#include "framework/Manager.h"

namespace tricklet {

/// The menu's entries that the native side can switch off.
enum class ESettingMenu { CheckIn, Store, Rate, FeedBack, Share, PrivacyPolicy, TermsOfService };

/// What the native side says about itself at game start.
class OnlineParamManager : public Kestrel::Manager {
public:
    static OnlineParamManager& I() { return Shared<OnlineParamManager>(); }

    void OnStart() override;
    /// Everything is on unless the native side gave a list.
    bool Enable(ESettingMenu item) const;
    const std::optional<std::string>& CurPlatform() const { return curPlatform_; }

private:
    std::optional<std::vector<std::string>> config_;
    std::optional<std::string> curPlatform_;
};

}  // namespace tricklet
