#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/HostMachine.h"

namespace tricklet::Host {

/// A card for another app, shown between the levels of a list.
struct AdCard {
    std::int32_t position = 0;
    std::string name;
    std::string pkg;
    std::string image;
    std::optional<std::string> link;
};

/// How the host answers. docs/host.md explains each member under its name in the settings file.
struct Settings {
    std::string platformName = "desktop";
    std::optional<std::string> menu;  ///< A JSON list, as the game wants it.
    bool ownExitPanel = true;
    std::int32_t startState = 0;
    std::optional<std::string> startText;
    VideoMode video = VideoMode::Rewarded;
    float bannerHeight = 0;
    std::vector<AdCard> adCards;
    bool fullScreenAdCard = false;
    std::set<std::string> installedApps;
    bool screenTimePrompt = false;
    std::int32_t screenTimeResult = 1;
    std::optional<float> attentionAfterSeconds;
    std::map<std::string, std::string> links;
    std::map<std::string, std::string> remoteParameters;

    /// Lays a JSON object over these settings: what it does not name stays, and null brings back the built-in
    /// value. Throws `std::invalid_argument`, and changes nothing, if any of it is unusable.
    void Override(std::string_view json);
};

}  // namespace tricklet::Host
