#pragma once

#include <optional>
#include <string>

namespace tricklet {

namespace Kestrel {
class JsonFields;
}

/// What whoever ships the game may set, in "Configs/app-settings.json".
struct AppSettings {
    static AppSettings Load();

    /// The state of a start reply that turns the developer mode on. With none, nothing does.
    std::optional<int> developerCode;
    /// The page that the share pop-up passes on.
    std::string shareLink;

    void Bind(Kestrel::JsonFields& f);
};

}  // namespace tricklet
