#pragma once

#include "app/plugins/Themes.h"

namespace tricklet {

/// Starts, hides and releases the themes that have screens of their own. One is loaded at a time, and
/// stays loaded while it is hidden.
class ExThemeSceneManager : public IExThemeSceneManager {
public:
    static ExThemeSceneManager& I() { return Shared<ExThemeSceneManager>(); }

    /// A module's nodes have been destroyed, and it should free what it has loaded.
    Signal<LevelType> moduleReleased;

    void Play(LevelType tarTheme, Callback<> action = {}) override;
    void Hide() override;
    void Release();

private:
    void PlayFindMode(Callback<> action);

    LevelType curTheme_ = LevelType::normal;
    /// The find mode is loaded.
    bool resourceReady_ = false;
};

}  // namespace tricklet
