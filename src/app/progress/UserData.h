#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/LevelType.h"

namespace tricklet {

/// The player's progress in every mode. It reads the store once and writes each change through.
class UserData {
public:
    UserData();

    LevelType CurLevelType() const { return curLevelType_; }
    /// Also hands over the play-time counter and switches the music.
    void SetCurLevelType(LevelType type);

    /// The current mode's current level.
    int CurLevel_Real() const { return CurLevel(curLevelType_); }
    void SetCurLevel_Real(int level) { SetCurLevel(curLevelType_, level); }
    /// Casino and tap answer the normal mode's level, and ignore a new one.
    int CurLevel(LevelType type) const;
    void SetCurLevel(LevelType type, int level);
    /// The highest that the current level has been.
    int TallestLv(LevelType type) const { return Of(type).tallest; }
    int TallestCompletedLvNormal() const { return tallestCompletedLvNormal_; }
    /// A lower level changes nothing.
    void RaiseTallestCompletedLvNormal(int level);

    /// The solved levels' numbers, oldest first. Empty for a mode that keeps no lists.
    const std::vector<int>& UnlockLvs(LevelType type) const { return Of(type).solved; }
    /// The same for the levels reached, solved or not.
    const std::vector<int>& SkipLvs(LevelType type) const { return Of(type).reached; }
    /// Record a level of the current mode as solved, and as reached.
    void UnLockLevel(int level);
    void SkipLevel(int level);
    /// Whether the save held any reached normal level when it was read.
    bool HadProgress() const { return hadProgress_; }

    LevelState GetTrailStatus(std::string_view name) const;
    /// A trial level only moves forward: from locked to reached to solved.
    void RecordTrailStatus(std::string_view name, LevelState state);

    /// The number of hint steps used in a level.
    int GetLvTipsStatus(std::string_view levelName) const;
    void SetLvTipsStatus(std::string_view levelName, int count);

private:
    struct ModeProgress {
        int current = 0, tallest = 0;
        std::vector<int> solved, reached;
    };

    const ModeProgress& Of(LevelType type) const;
    void LoadMode(const ModeInfo& mode);
    void LoadTipsStatus();
    int& TipsStatusOf(std::string_view levelName);
    void RaiseTallest(LevelType type, int level);

    LevelType curLevelType_ = LevelType::normal;
    std::map<LevelType, ModeProgress> modes_;
    int tallestCompletedLvNormal_ = 0;
    bool hadProgress_ = false;
    /// In the order the levels were first hinted, which is the order they are saved in.
    std::vector<std::pair<std::string, int>> levelTipsStatus_;
};

}  // namespace tricklet
