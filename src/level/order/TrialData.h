#pragma once

#include <string>
#include <vector>

namespace tricklet {

namespace Kestrel {
class JsonFields;
}

/// A level that shows off another app.
struct TrialInfo {
    /// The level's name, and the app's store package.
    std::string name, package;
    /// The normal level before which it stands.
    int level = 0;
    /// Its place among the trials on offer, from 0.
    int index = 0;

    void Bind(Kestrel::JsonFields& f);
};

/// A remote list of trial levels.
struct TrialData {
    bool isOpen = false;
    std::vector<TrialInfo> data;

    void Bind(Kestrel::JsonFields& f);
};

}  // namespace tricklet
