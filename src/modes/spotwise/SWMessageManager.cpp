#include "modes/spotwise/SWMessageManager.h"

#include <vector>

#include "framework/connector/KestrelConector.h"
#include "modes/spotwise/SWConector.h"
#include "modes/spotwise/SWDataManager.h"

namespace tricklet::Spotwise::SWMessageManager {
namespace {

using namespace Kestrel::Kestrel_Const;

void Send(int id, const Kestrel::Args& values = {}) { Kestrel::KestrelConector::I().SendMessage(id, values); }
int LevelIndex() { return SWConector::I().LevelIndex(); }
int LevelCount() { return SWDataManager::I().LevelCount(); }

void SendLevelExit(int finishType) {
    const std::string& lvName = SWConector::I().CurrentLevel();
    const int revealed = SWDataManager::I().GetLvTipsStatus(lvName);
    Kestrel::Arg tips;
    if (revealed > 0) {
        std::vector<std::string> indices;
        indices.reserve(revealed);
        for (int i = 0; i < revealed; ++i) indices.push_back(std::to_string(i));
        tips = indices;
        if (finishType == LV_FINISHTYPE_NORMAL) finishType = LV_FINISHTYPE_TIPS;
    }
    Send(DEPTH_LEVEL_EXIT, {LevelIndex(), CurThemeType, lvName, finishType, tips, LevelCount()});
}

}  // namespace

void EnterGameNotify() { Send(GAME_ENTER, {CurThemeType}); }
void LevelBeginNotify() { Send(THEME_LEVEN_BEGIN, {CurThemeType, LevelIndex()}); }

void LogLevelEnter(const std::string& lvName) {
    Send(DEPTH_LEVEL_ENTER, {LevelIndex(), CurThemeType, lvName});
    Send(THEME_LEVEN_BEGIN, {CurThemeType, LevelIndex()});
}

void LogLevelExit() { SendLevelExit(LV_FINISHTYPE_EXIT); }
void LogLevelRestart() { SendLevelExit(LV_FINISHTYPE_RESTART); }

void LogLevelCompleted(bool skip) {
    SendLevelExit(skip ? LV_FINISHTYPE_SKIP : LV_FINISHTYPE_NORMAL);
    for (int level = 1; level <= LevelCount(); ++level) {
        if (!SWDataManager::I().LevelIsUnlock(level)) return;
    }
    Send(THEME_COMPLETED, {CurThemeType});
}

void LogIncentiveAdShow(const std::string& adId) { Send(DEPTH_INCENTIVE_AD_SHOW, {adId}); }
void LogIncentiveAdClick(const std::string& adId) { Send(DEPTH_INCENTIVE_AD_CLICK, {adId}); }
void ShowShopNotify() { Send(SHOP_OPEN); }
void ShowTipsReportNotify() { Send(TIP_REPORT, {SWConector::I().CurrentLevel()}); }
void TipsChangedNotify(int count) { Send(TIPS_CHANGE, {count}); }

void BackToListNotify() {
    const SWDataManager& data = SWDataManager::I();
    Send(BACKTOLIST, {CurThemeType, LevelCount(), data.UnlockLvs(), data.SkipLvs()});
}

void BackToMainNotify() { Send(THEME_EXIT); }

}  // namespace tricklet::Spotwise::SWMessageManager
