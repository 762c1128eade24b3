#pragma once

#include <string>
#include <vector>

#include "engine/Callback.h"
#include "sdk/records/AnalyticsRecords.h"

namespace tricklet {

using HostSDK::ValueNativeData;

/// Everything that the game wants of the native side: videos, adverts, links, remote parameters, the way out
/// and analytics. Nothing here waits for an answer longer than the call itself.
namespace SDKManager {

/// Starts listening to the native side. Once, before the first message to it.
void Init();
/// Each step: while anyone is waiting for a video to be ready, asks once a second.
void OnUpdate();

// Rewarded videos

/// `rewarded` gets true once the video has been watched, and is not called otherwise. When no video is ready
/// the player is told so. `placement` names the offer, such as "ad_help".
void ShowIncentiveVideo(Callback<bool> rewarded, const std::string& placement);
/// Whether a video was ready when last asked.
bool HasVideo();
/// The listener hears of every change in `HasVideo`. An owner has one listener: another replaces it. With
/// `invoke`, every listener is told the present state at once.
void AddIncentiveListener(Callback<bool> listener, bool invoke);
void RemoveIncentiveListener(Ref<Object> owner);
void InvokeIncentiveListener();
void ClearIncentiveListener();

// Other adverts. A player who has the no-ads flag gets no interstitials and no banner.

/// `adScene` is one of the connector's `AD_SCENE_` values.
void ShowInterstitialAds(int levelIndex, int adScene);
void ShowBanner();
void HideBanner();
/// In canvas units.
float GetBannerHeight();
/// Whether the native side has a card of other games to show.
bool LoadNativeAdCard();
void OpenNativeAdCard();
/// Notes that the gift pack of a level has been taken.
void ADGiftIn(int levelNumber);
bool CanOpenAdGift(int levelNumber);

// Hooks that the native side has no use for.

inline void IncentiveLoadingEvent(const std::string& /*text*/) {}
inline void CtrlNativeAd(bool /*shown*/) {}
inline void AdJustLevelEndAd(const std::string& /*appId*/, int /*index*/, const std::string& /*status*/) {}
inline void AdJustLevelEndAdShow(const std::string& /*text*/) {}

// Sharing, links and the store

void Share();
void ShareWithUrl(const std::string& link);
/// Where to write a picture of this kind before sharing or saving it.
std::optional<std::string> GetCaptureFilePath(int captureType);
/// In the browser; http and https only.
void OpenLink(const std::string& url);
/// Leaves it to the native side how to show a video or a page.
void OpenMakeUrl(const std::string& link);
void OpenDownloadWithAppID(const std::string& appId);
/// Opens the store page of the game behind a trial level; nothing for an unknown one.
void TrialDownload(const std::string& gameKey);
bool CheckAppInstall(const std::string& package);

// The native side's own screens

void TermsOfServer();
void PrivacyClause();
void ScreenTimePopUp();
/// "0" from the menu, "1" from the pop-ups.
void Rate(const std::optional<std::string>& message);
void FeedBack(const std::optional<std::string>& text = {});
/// Feedback that says where the player is, and in which language.
void FeedBackTips(const std::string& levelKey = {});

// The rest

/// Empty when the parameter is not set.
std::string GetOnlineParam(const std::string& key);
void WeeklyEndInvoke();
void LogException(const std::string& text);
/// The one listener to the volume keys, which gets "++" or "--". It replaces any earlier one.
void RegisterLevelToolsEvent(Callback<const std::string&> listener);
void LevelTools(const std::string& text);

// Leaving

/// The back key on the home screen: shows "ExitPanel", or leaves it to the native side.
void ExitCheck();
void Exit();
/// Leaves a moment later, so that the panel that asked can close first.
void ReturnHome();

// Analytics. A state of 1 means shown or entered, and 2 clicked or left.

/// `token` has six characters. A `unique` event is sent once in the life of the installation.
void AdjustEvent(const std::string& token, bool unique = false);
/// Once in the life of the installation.
void OnEvent_FireBase(const std::string& name);
void OnEvent_UMeng(const std::string& name, HostSDK::TextPairs pairs);
void OnEvent_UMeng(const std::string& name, const std::string& key, const std::optional<std::string>& value);

/// `OnEventPX_Array({{"event_name", "click"}, {"amount", 2}})`. Values are texts, `int` or `float`.
void OnEventPX_Array(std::vector<ValueNativeData> values);
void OnEventPX_Array_Property(std::vector<ValueNativeData> values);
/// Tips (kind 0) or hearts (kind 1) gained, or spent when `amount` is negative.
void OnEventPX_Profit(int amount, const std::string& reason, int kind);
/// Where the player is, for the events and the feedback that follow.
void OnEvent_PX_CommonData(const std::string& mode, const std::optional<std::string>& levelKey, int index);

void OnEvent_Depth_IncentiveAD(int state, const std::string& placement);
void OnEvent_Depth_LevelType(int state, const std::string& levelType);
void OnEvent_Depth_Level(int state, int index, const std::string& levelKey, int finishType,
                         const std::vector<std::string>& hints, int score);
void OnEvent_Depth_PanelShow(const std::string& panel, int depth);
void OnEvent_Depth_PanelHide(const std::string& panel, int depth);

}  // namespace SDKManager
}  // namespace tricklet
