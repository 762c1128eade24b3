#pragma once

#include "engine/Shared.h"
#include "framework/Manager.h"

namespace tricklet {

/// A service that the shell calls but a higher layer provides. Until one is installed, `I()` answers
/// a plain `Interface`, whose operations do nothing, so the game runs without that layer.
///
///     IThemeManager::Install(ThemeManager::I());
template <class Interface>
class Plugin : public Kestrel::Manager {
public:
    static Interface& I() {
        Interface* installed = Shared<Slot>().installed;
        return installed ? *installed : Shared<Interface>();
    }
    /// Before start-up. `service` must last as long as the engine.
    static void Install(Interface& service) { Shared<Slot>().installed = &service; }
    static bool IsInstalled() { return Shared<Slot>().installed != nullptr; }

private:
    struct Slot {
        Interface* installed = nullptr;
    };
};

}  // namespace tricklet
