#pragma once

#include <optional>

#include "app/config/RemoteConfigs.h"
#include "engine/Callback.h"
#include "engine/Shared.h"
#include "framework/Manager.h"

namespace tricklet {

struct AdInfoConfig;

/// The configurations that come as remote parameters. One that is missing or unreadable is asked for
/// again at the next demand; one that has been read stays.
class ConfigManager : public Kestrel::Manager {
public:
    static ConfigManager& I() { return Shared<ConfigManager>(); }

    void OnStart() override;

    /// Whether the more-games button is on.
    bool BtnMore();
    void SetBtnMore(bool on) { btnMore_ = on; }
    /// Until it has come, the last one that an earlier run could read.
    const std::optional<AdBubbleConfig>& GetBubbleConfig();
    const std::optional<AdGiftStruct>& GetCurrentAdGiftConfig();
    TipHighLightConfig GetTipHighLight();

    /// Who gets the list of featured apps.
    void InitAdConfigCall(Callback<const AdInfoConfig&> call) { initAdInfoCall_ = std::move(call); }
    /// Asks for that list and hands it over, without the apps that are installed, if it is switched on.
    void InitAdConfig();

private:
    std::optional<bool> btnMore_;
    std::optional<AdBubbleConfig> bubbleConfig_;
    bool bubbleAnswered_ = false;
    std::optional<AdGiftStruct> adGift_;
    std::optional<TipHighLightConfig> tipHighLightConfig_;
    Callback<const AdInfoConfig&> initAdInfoCall_;
};

}  // namespace tricklet
