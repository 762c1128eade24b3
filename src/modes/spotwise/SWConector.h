#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Template.h"
#include "framework/Args.h"
#include "framework/Manager.h"
#include "framework/connector/IMessageAdapt.h"
#include "modes/spotwise/SWResManager.h"

namespace tricklet::Spotwise {

class SWDataManager;
class SWLanguageManager;

namespace UICommon {
inline constexpr std::array<const char*, 5> AllPanels = {"SWPlayPanel", "SWWinPanel", "SWSkipPanel",
                                                         "SWHelpPanel", "SWLevelPanel"};
}  // namespace UICommon

/// The mode's entry, and its only way to the application: the application makes it, has it load the
/// mode's content, shows the mode's panels through it, hides it and at last disposes of it. It knows
/// which level is being played.
class SWConector : public Kestrel::Manager, public Kestrel::IMessageCall {
public:
    /// The panel manager's number for the mode's panels.
    static constexpr int kModuleType = 5;

    /// Made on first use; a new one after each disposal.
    static SWConector& I();
    static bool Exists();

    /// Puts the mode's sounds, texts, panels and pictures in the loading queue, which the application runs.
    void LoadGame();
    /// Hides every panel of the mode, and keeps them.
    void Hide();
    /// Back to a level list: the application's, or the mode's own.
    void BackToList();
    /// Back to the application's home screen.
    void BackToMain();

    /// The name of the level being played; the saved one until a level is shown.
    const std::string& CurrentLevel();
    /// Also saves it as the current level.
    void SetCurrentLevel(const std::string& lvName);
    /// From 0; -1 for a name that the order lacks.
    int LevelIndex() const { return levelIndex_; }
    /// The current level is finished, unless skipped, and the next one is open either way.
    void CompletedLevel(bool skip);

    /// Loads the template "SW_" + name; `completeAction` gets none when there is no such level.
    static void GetLevelRes(const std::string& lvName,
                            const Callback<std::optional<Template>>& completeAction);
    SWResManager& ResManager();
    void LoadAudio() { ResManager().LoadAudio(); }

    Template GetPanelObject(const std::string& panelName);
    /// Destroys every panel of the mode.
    void Clear();
    void OnMessageReceived(int messageID, const Kestrel::Args& values) override;

    // The application's services.

    static int GetTipsCount();
    /// "A", "B" or "C".
    static std::string GetAbTest();
    static void LoadNextLevel();
    static void AddIncentiveListener(Callback<bool> action, bool invoke);
    static void RemoveIncentiveListener(Ref<Object> owner);
    /// `action` runs only when the reward was earned. `values` holds the placement.
    static void ShowIncentiveVideo(const Callback<>& action, const Kestrel::Args& values);
    static void ShowInterstitialAds(int lvIndex, int scene);
    static float BannerHeight();
    static void ShowBanner();

protected:
    void Init() override;
    void Disposeable() override;

private:
    SWLanguageManager* lanMgr_ = nullptr;
    SWDataManager* dataMgr_ = nullptr;
    int levelIndex_ = 0;
    std::string curLevel_;
    std::unique_ptr<SWResManager> resManager_;
};

}  // namespace tricklet::Spotwise
