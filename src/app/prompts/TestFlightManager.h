#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/prompts/Audience.h"
#include "engine/Shared.h"
#include "framework/Manager.h"

namespace tricklet {

/// A beta-test campaign: the remote parameter "IOSTestflight_OnlinePara".
struct TestFlightConfig {
    std::string id;
    Audience showType = Audience::Unstated;
    bool switch_on = false;
    /// The normal level that the player must have completed, and the hours since their first launch.
    int offset = 0, hour = 0;
    std::string url;

    void Bind(Kestrel::JsonFields& f);
};

/// The campaigns whose link the player has opened, and those that get no red mark.
struct TestFlightData {
    std::vector<std::string> clickIDS, redMarkIDS;

    void Bind(Kestrel::JsonFields& f);
};

/// Decides whether the home screen invites the player to the beta test.
class TestFlightManager : public Kestrel::Manager {
public:
    static TestFlightManager& I() { return Shared<TestFlightManager>(); }

    const std::optional<TestFlightConfig>& Config() const { return config_; }
    /// Whether the home screen shows its button, and the red mark on it.
    bool Enable() const;
    bool RedMark() const;
    /// Ends the campaign for this player.
    void TestFlightClick();

protected:
    void Init() override;

private:
    std::optional<TestFlightConfig> config_;
    TestFlightData testFlightData_;
};

}  // namespace tricklet
