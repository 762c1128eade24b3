// What happens when a LevelBase is won.

#include "app/plugins/Shop.h"
#include "app/progress/ProfitManager.h"
#include "app/progress/UserDataManager.h"
#include "app/prompts/QuestionnaireManager.h"
#include "app/services/SDKManager.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelBase.h"
#include "level/LevelManager.h"

namespace tricklet {
namespace {

constexpr std::array kFirebaseLevels{1, 3, 5, 10, 15, 20, 30, 40, 50, 60, 70};

struct Milestone {
    int level;
    /// Rewarded videos that the player must have watched by then.
    int videos;
    const char* token;
};
// Rows with the same level are tested separately: level 10 with 5 videos sends both "lv0010" and
// "lv10ad", with 3 only the first.
constexpr Milestone kMilestones[] = {
    {1, 0, "lv0001"},  {5, 0, "lv0005"},  {10, 0, "lv0010"}, {10, 4, "lv10ad"}, {15, 0, "lv0015"},
    {20, 0, "lv0020"}, {20, 8, "lv20ad"}, {25, 0, "lv0025"}, {30, 0, "lv0030"}, {50, 0, "lv0050"},
};
constexpr const char* kAllLevelsToken = "lvlall";

void ReportMilestones(int level) {
    if (std::ranges::count(kFirebaseLevels, level))
        SDKManager::OnEvent_FireBase(fmt::format("Level_end_{}", level));
    const int videos = ProfitManager::I().GetProfitData().IncentiveCount();
    for (const Milestone& milestone : kMilestones) {
        if (milestone.level == level && videos >= milestone.videos)
            SDKManager::AdjustEvent(milestone.token, true);
    }
    // The normal list counts its end screen, so with 71 entries level 70 is the last real one.
    if (level >= LevelManager::I().LevelMax() - 1) SDKManager::AdjustEvent(kAllLevelsToken, true);
}

void ShowWinScreen(LevelType type, std::optional<Vec2> answer) {
    auto& panels = Kestrel::UIPanelManager::I();
    if (type == LevelType::xmas2020) {
        panels.ShowPanel("Xmas2020WinPanel", {answer});
    } else {
        panels.ShowPanel("WinPanel");
    }
}

}  // namespace

Routine LevelBase::WaitWin(float seconds) {
    co_yield Seconds{seconds};
    Win();
}

void LevelBase::Win(std::optional<Vec2> para) {
    // Only the first win counts; a `WaitWin` that fires after a direct `Win` must not unlock,
    // report or show the screen twice.
    if (std::exchange(won_, true)) return;
    LevelManager& levels = LevelManager::I();
    levels.UnLockLevel();
    WinAdJust({}, para);
    levels.LevelCompleted(false);
    if (!levels.IsTrailLevel()) QuestionnaireManager::I().ShowPanel(levels.CurrentLevel(), {});
}

void LevelBase::WinAdJust(Callback<> winCall, std::optional<Vec2> para) {
    const LevelManager& levels = LevelManager::I();
    const LevelType type = UserDataManager::I().GetCurrentType();
    // `type` and `para` are captured by value, so the callback does not depend on this call's
    // locals if it runs after the method has returned.
    if (!winCall) winCall = {this, [type, para] { ShowWinScreen(type, para); }};

    if (type == LevelType::normal) ReportMilestones(levels.CurrentLevel());
    // Other modes and trials go straight to the win screen. An ordinary level first raises the
    // record, then hands `winCall` to `OpenCurrentPckPanel` instead of calling it here.
    if (type != LevelType::normal || levels.IsTrailLevel()) {
        winCall();
        return;
    }
    UserDataManager::I().GetUserData().RaiseTallestCompletedLvNormal(levels.CurrentLevel());
    ITaskManager::I().OpenCurrentPckPanel(winCall);
}

}  // namespace tricklet
