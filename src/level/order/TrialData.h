#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tricklet {

/// A level that shows off another app.
struct TrialInfo {
    /// The level's name, and the app's store package.
    std::string name, package;
    /// The normal level before which it stands.
    int level = 0;
    /// Its place among the trials on offer, from 0.
    int index = 0;
};

/// A remote list of trial levels.
struct TrialData {
    bool isOpen = false;
    std::vector<TrialInfo> data;

    /// None for an empty or unreadable text. Entries that can't be read are logged and left out.
    static std::optional<TrialData> Parse(const std::string& json);
};

}  // namespace tricklet
