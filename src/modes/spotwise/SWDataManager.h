#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/Manager.h"

namespace tricklet::Spotwise {

/// How the level list shows a level.
enum class LevelState { None = 0, Unlock = 1, Lock = 2, Skip = 3 };

/// Spotwise's own saved progress, under keys that begin with "SW_", and its level order. A level's
/// number is its place in the order plus one. It outlives the mode's release.
class SWDataManager : public Kestrel::Manager {
public:
    static SWDataManager& I() { return Shared<SWDataManager>(); }

    /// The level names in play order, from "Configs/levels".
    const std::vector<std::string>& LevelList();
    int LevelCount() { return static_cast<int>(LevelList().size()); }

    /// Finished levels, in the order they were finished.
    const std::vector<int>& UnlockLvs() const { return unlockLvs_; }
    /// Playable levels, in the order they were opened. Level 1 always is.
    const std::vector<int>& SkipLvs() const { return skipLvs_; }
    bool LevelIsUnlock(int level) const;
    bool LevelIsSkip(int level) const;
    /// Finished, else opened, else locked.
    LevelState StateOf(int level) const;
    void UnLockLevel(int level);
    void SkipLevel(int level);
    /// 0 writes the finished list, 1 the opened one.
    void SaveLevelStatusData(int dataType);

    int CurrentLevel() const { return curLevel_; }
    /// Also raises the tallest level.
    void SetCurrentLevel(int level);
    int TallestLevel() const { return tallestLevel_; }
    /// Only ever rises.
    void SetTallestLevel(int level);
    int TallestCompletedLevel() const { return tallestCompletedLevel_; }
    /// Only ever rises.
    void SetTallestCompletedLevel(int level);

    /// How many tips of each level have been revealed, in the order the levels were first hinted.
    const std::vector<std::pair<std::string, int>>& LevelTipsStatus() const { return levelTipsStatus_; }
    void LVTipsStatusAdd(const std::string& lvName, int status);
    int GetLvTipsStatus(std::string_view lvName) const;
    /// Records and saves the count, and lights the play screen's bulb to match.
    void UpdateLvTipStatus(const std::string& lvName, int status);
    void SaveLvTipsStatus() const;

protected:
    void Init() override;

private:
    std::vector<std::string> levelList_;
    bool levelListRead_ = false;
    std::vector<int> unlockLvs_, skipLvs_;
    int curLevel_ = 0, tallestCompletedLevel_ = 0, tallestLevel_ = 0;
    std::vector<std::pair<std::string, int>> levelTipsStatus_;
};

}  // namespace tricklet::Spotwise
