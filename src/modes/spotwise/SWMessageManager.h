#pragma once

#include <string>

namespace tricklet::Spotwise {

/// Every message that the mode sends the application about its levels, ads, tips and ways out.
namespace SWMessageManager {

/// The mode's word in its messages.
inline constexpr const char* CurThemeType = "spotwise";

// Where the panels offer rewarded videos.
inline constexpr const char* kAdHelp = "ad_help";
inline constexpr const char* kAdSkip = "ad_skip";
inline constexpr const char* kAdWin = "ad_win";

void EnterGameNotify();
void LevelBeginNotify();
void LogLevelEnter(const std::string& lvName);
void LogLevelExit();
void LogLevelRestart();
/// After the progress lists have been updated: the level's end, and the mode's when every level is finished.
void LogLevelCompleted(bool skip);
void LogIncentiveAdShow(const std::string& adId);
void LogIncentiveAdClick(const std::string& adId);
void ShowShopNotify();
void ShowTipsReportNotify();
/// -1 for a revealed tip, -2 for a skip, +1 for a video.
void TipsChangedNotify(int count);
void BackToListNotify();
void BackToMainNotify();

}  // namespace SWMessageManager

}  // namespace tricklet::Spotwise
