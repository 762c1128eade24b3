#pragma once

#include <string>

#include "app/LevelType.h"
#include "engine/Callback.h"
#include "engine/Node.h"
#include "engine/Shared.h"
#include "framework/Manager.h"
#include "level/order/LevelLists.h"

namespace tricklet {

class LevelBase;
class Template;

/// How a try at a level ended, as analytics number it.
enum class FinishType { Solved = 1, Exit = 2, Skip = 4, Fail = 5, Restart = 6 };

/// Knows which level is being played: loads it into the play screen, records its progress and lets it go.
/// A level's number is its place in its mode's list, from 1; its name picks its template.
class LevelManager : public Kestrel::Manager {
public:
    static LevelManager& I() { return Shared<LevelManager>(); }
    /// The asset group of the current level, released when it is left.
    static constexpr int kAssetGroup = 1;

    /// The folder of a level's template, such as "Assets/LevelRes/Normal/37_pop/".
    static std::string FolderOf(LevelType type, std::string_view name);

    void OnStart() override;
    /// Opens the first screen.
    void Begin();

    // The lists

    void UpdateLevelList(LanSort lanSort) { lists_.Rebuild(std::move(lanSort)); }
    const LevelLists& Lists() const { return lists_; }
    const LanSort& CurrentLanSort() const { return lists_.Sort(); }
    /// The length of a mode's list; the normal one counts its end screen.
    int LevelMax(LevelType type = LevelType::normal) const {
        return static_cast<int>(lists_.Of(type).size());
    }
    /// The same for the current mode.
    int LevelMax_Real() const;

    // The current level, or the last one once it has been left

    /// A trial has the number of the level that follows it.
    int CurrentLevel() const { return currentLevel_; }
    const std::string& CurrentLevelName() const { return currentLevelName_; }
    bool IsTrailLevel() const { return isTrailLevel_; }
    bool IsEndScreen() const { return currentLevelName_ == "end" || currentLevelName_ == "endAd"; }
    /// Its win has been recorded since it was loaded.
    bool IsLevelWon() const { return won_; }
    /// "No.12", or "SP.01" for a trial.
    std::string GetLevelTitle() const;
    /// None while it loads, and after it has been left.
    Ref<LevelBase> CurrentLevelBase() const { return levelBase_; }

    // Opening the play screen

    void ShowLevel(int number);
    void ShowLevel(const std::string& trialName);
    /// From a list or the home screen: enters the mode first.
    void ShowLevel(LevelType type, int number, const std::string& trialName = {});
    /// Enters a themed module, at its current level when `level` is negative.
    void EnterExTheme(LevelType type, int level);

    // Within the play screen

    void SetLevelParent(Ref<Node> parent) { levelParent_ = parent; }
    /// A number outside the list loads its nearest end. `reached` runs once the level is recorded as reached.
    void LoadLevel(int number, const Callback<>& reached = {});
    void LoadLevel(const std::string& trialName, const Callback<>& reached = {});
    /// `restart` reports it as the player's restart.
    void RestartLevel(bool restart);
    void LoadLastLevel() { LoadLevel(currentLevel_ - 1); }
    void LoadNextLevel(const Callback<>& reached = {});
    /// False on the last entry of a list.
    bool HasNextLevel() const { return isTrailLevel_ || currentLevel_ < LevelMax_Real(); }
    /// `exit` reports it as the player's leaving.
    void HideLevel(bool exit);
    void LevelPause(bool paused);
    /// Blocks the play screen's buttons, as a tick does.
    void LevelMask(bool masked);
    bool IsLevelMasked() const { return masked_; }

    // Progress

    /// Records the level as solved and the next one as reached.
    void UnLockLevel();
    void LevelCompleted(bool skipped);
    void LevelExitEvent(FinishType finish);

private:
    void LoadingLevel(bool trial, int number, const std::string& name, const Callback<>& reached);
    void LoadLevelAsync(const std::string& folder);
    void LoadHelpView(const std::string& folder, const std::string& key);
    void SpawnLevelBase(const Template& source);
    /// Leads to the home screen.
    void GiveUpLoading();
    /// The trial that stands between this level and the next, if any.
    const TrialInfo* NextTrial() const;

    LevelLists lists_;
    Ref<Node> levelParent_;
    Ref<LevelBase> levelBase_;
    int currentLevel_ = 0;
    std::string currentLevelName_;
    bool isTrailLevel_ = false, won_ = false, masked_ = false;
};

}  // namespace tricklet
