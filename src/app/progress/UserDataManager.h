#pragma once

#include <optional>
#include <string_view>

#include "app/progress/UserData.h"
#include "app/progress/VersionData.h"
#include "engine/Callback.h"
#include "engine/Shared.h"
#include "framework/Manager.h"

namespace tricklet {

/// Owns the player's progress.
class UserDataManager : public Kestrel::Manager {
public:
    static UserDataManager& I() { return Shared<UserDataManager>(); }

    /// From the native start reply: developer mode, and entry through the card game or Spotwise.
    bool CHEAT = false, TapEnter = false, SWEnter = false;

    /// Reads everything from the store. Whoever asks for the data earlier causes the same.
    void OnStart() override;
    UserData& GetUserData();
    VersionData& GetVersionData();

    LevelType GetCurrentType() { return GetUserData().CurLevelType(); }
    void SetCurrentType(LevelType type) { GetUserData().SetCurLevelType(type); }
    void SetCurrentType(std::string_view modeName);
    void SetCurrentLevel(int level) { GetUserData().SetCurLevel_Real(level); }

    /// Records a level of the current mode, or a trial level, as reached.
    void SkipLevel(int level, const Callback<>& then = {});
    void SkipLevel(std::string_view trialName) {
        GetUserData().RecordTrailStatus(trialName, LevelState::Skip);
    }
    /// The same as solved.
    void UnLockLevel(int level) { GetUserData().UnLockLevel(level); }
    void UnLockLevel(std::string_view trialName) {
        GetUserData().RecordTrailStatus(trialName, LevelState::Unlock);
    }
    LevelState GetTrailStatus(std::string_view trialName) { return GetUserData().GetTrailStatus(trialName); }

    /// The number of hint steps used in a level. An update tells the play screen.
    void UpdateLvTipStatus(std::string_view levelName, int count);
    int GetLvTipsStatus(std::string_view levelName) { return GetUserData().GetLvTipsStatus(levelName); }

    void InitVersion(bool oldUser);
    void SaveVersionData();
    /// The player has played an earlier version.
    bool OldUser();

private:
    std::optional<UserData> userData_;
    VersionData versionData_;
};

}  // namespace tricklet
