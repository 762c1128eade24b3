/*
 * Holds the game's part in the connector's protocol: React carries out a message and Answer
 * returns a value for a query. Both pick a case by number and read the arguments by position, so
 * the order in which a module sends them is part of the contract. Most cases hand over to one
 * manager; the helpers above cover those that must change several things in order, such as
 * reporting that a mode was left before the home panel returns.
 */
#include "app/connector/ModuleMessages.h"

#include <tuple>

#include "app/MainSubType.h"
#include "app/analytics/EventManager.h"
#include "app/audio/AudioManager.h"
#include "app/config/ABTestManager.h"
#include "app/config/OnlineParamManager.h"
#include "app/plugins/Themes.h"
#include "app/progress/ProfitManager.h"
#include "app/progress/UserDataManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "app/ui/UIManager.h"
#include "app/util/Utils.h"
#include "framework/connector/Kestrel_Const.h"
#include "framework/panels/UIPanelManager.h"
#include "level/toasts/TipMessage.h"
#include "sdk/i18n/I18n.h"

namespace tricklet::ModuleMessages {
namespace {

using namespace Kestrel::Kestrel_Const;
using Kestrel::Args;

// The numbers of the analytics stream.
constexpr int kModeEntered = 1, kModeLeft = 2;
// These tell apart the two stages of one video offer, which share the same analytics call.
constexpr int kOfferShown = 1, kOfferClicked = 2;
// These name what was gained or lost in a profit report.
constexpr int kTips = 0, kHearts = 1;

// The amount reported for each DETECTIVE_HEART message, whatever its arguments say.
constexpr int kHeartsEarned = 5;

Kestrel::UIPanelManager& Panels() { return Kestrel::UIPanelManager::I(); }
std::string TextAt(const Args& args, int index) { return args.Find<std::string>(index).value_or(""); }
/// Modules count their levels from 0, analytics from 1.
int LevelNumber(const Args& args) { return args.Get<int>(0) + 1; }

void ShowHome(MainSubType tab) { Panels().ShowPanel("MainPanel", {tab}); }
// Leaving is reported by the mode's name, the counterpart of the report in EnterGame.
void ReportLeaving(LevelType mode) {
    SDKManager::OnEvent_Depth_LevelType(kModeLeft, std::string(NameOf(mode)));
}

void EnterGame(const Args& args) {
    // The false tells MainPanel to close without hiding its list or module, so the mode being
    // entered is not shut down along with the tab bar.
    Panels().Notification("MainPanel", MainNotice::Hide, {false});
    // Without a mode there is no music to change and nothing to report, but the main panel is gone
    // all the same.
    if (args.IsEmpty()) return;
    AudioManager::ChangeBgm(Utils::ToLevelType(TextAt(args, 0)));
    SDKManager::OnEvent_Depth_LevelType(kModeEntered, TextAt(args, 0));
}

void BackToList(const Args& args) {
    // A mode other than spotwise, or none at all, is treated as detective and leads back to its
    // tab.
    if (TextAt(args, 0) != NameOf(LevelType::spotwise)) {
        ReportLeaving(LevelType::detective);
        return ShowHome(MainSubType::extension);
    }
    ReportLeaving(LevelType::spotwise);
    // In group B spotwise has a tab of its own to return to. In the other groups it has none, so
    // its level list opens instead, with the module's next three arguments passed on as they came.
    if (ABTestManager::I().spotwise == ABType_SW::B) return ShowHome(MainSubType::spotwise);
    Panels().ShowPanel("ThemeLevelPanel", {LevelType::spotwise, args[1], args[2], args[3]});
}

void ExitTheme() {
    // The player's current type decides here, as the message brings no mode. BeginLevel is what
    // sets it from the modules' side.
    if (UserDataManager::I().GetCurrentType() == LevelType::spotwise) {
        ReportLeaving(LevelType::spotwise);
    } else {
        Panels().HidePanel("ThemeModulesPanel");
    }
    ShowHome(MainSubType::theme);
}

void GoToNormalLevels() {
    // The modules are released before their panel is hidden and the normal list comes up.
    IThemeManager::I().ReleaseThemeModules(true);
    Panels().HidePanel("ThemeModulesPanel");
    ShowHome(MainSubType::listNormal);
}

void ChangeTips(int change) {
    ProfitManager::I().Reward(change);
    // A change of 0 still goes to Reward but leaves no entry in the analytics.
    if (change != 0) SDKManager::OnEventPX_Profit(change, "tips_module", kTips);
}

void BeginLevel(const Args& args) {
    // The theme comes first and the level second, the other way round from the analytics messages.
    // The level is stored as sent, without the 1 that LevelNumber adds.
    UserDataManager::I().SetCurrentType(TextAt(args, 0));
    UserDataManager::I().SetCurrentLevel(args.Get<int>(1));
}

void ExitLevel(const Args& args) {
    // A module that sends no list of hints is reported with an empty one.
    const auto hints = args.Find<std::vector<std::string>>(4).value_or(std::vector<std::string>());
    EventManager::DepthLevelExit(LevelNumber(args), TextAt(args, 1), TextAt(args, 2), args.Get<int>(3), hints,
                                 args.Get<int>(5));
}

void CompleteTheme(LevelType theme) {
    // The theme is marked as completed first, so that the reward check already finds it so.
    IThemeManager::I().SetThemeCompleted(theme);
    IThemeManager::I().CheckThemeReward(theme);
}

void EarnHearts(const Args& args) {
    EventManager::DetectiveHeart(LevelNumber(args), TextAt(args, 1), TextAt(args, 2));
    SDKManager::OnEventPX_Profit(kHeartsEarned, "del_get_heart", kHearts);
}

void ShowToast(int subType, std::string text) {
    AudioManager::PlayAddKey();
    // Sub-type 0 gives a plain message. Another value gives the UpdateKey kind and is passed along
    // too.
    const TipMessage toast{
        subType != 0 ? TipType::UpdateKey : TipType::Message, std::move(text), subType, {}};
    Panels().ShowPanel("TipsPanel", {toast});
}

std::string GroupOf(std::string_view test) {
    const ABTestManager& groups = ABTestManager::I();
    // Only "SW" asks for the spotwise group; any other name gets the level group.
    const int group = test == "SW" ? static_cast<int>(groups.spotwise) : static_cast<int>(groups.level);
    // Group number 1 becomes 'A' + 1, so "B". The braces make a string of one character out of it.
    return {static_cast<char>('A' + group)};
}

std::string TextOf(const std::string& key) {
    const std::string text = HostSDK::I18n::GetTextOrNull(key).value_or("");
    // A key that the SDK's texts lack, or hold empty, is looked up in the game's own.
    return text.empty() ? GameText(key) : text;
}

}  // namespace

// A number without a case falls through and does nothing. MessageAdapt::SendMessage calls this
// after the listeners have had the message.
void React(int messageID, const Args& args) {
    switch (messageID) {
        case GAME_ENTER: return EnterGame(args);
        case BACKTOLIST: return BackToList(args);
        case THEME_EXIT: return ExitTheme();
        case GOTO_NORMAL: return GoToNormalLevels();
        case THEME_LEVEN_BEGIN: return BeginLevel(args);
        case THEME_COMPLETED: return CompleteTheme(Utils::ToLevelType(TextAt(args, 0)));

        case TIPS_CHANGE: return ChangeTips(args.Get<int>(0));
        case SHOP_OPEN: Panels().ShowPanel("ShopAdPanel"); return;
        case TIP_REPORT: return SDKManager::FeedBackTips(TextAt(args, 0));

        case DEPTH_PANEL_SHOW: return SDKManager::OnEvent_Depth_PanelShow(TextAt(args, 0), args.Get<int>(1));
        case DEPTH_PANEL_HIDE: return SDKManager::OnEvent_Depth_PanelHide(TextAt(args, 0), args.Get<int>(1));
        case DEPTH_LEVEL_ENTER:
            return EventManager::DepthLevelEnter(LevelNumber(args), TextAt(args, 1), TextAt(args, 2));
        case DEPTH_LEVEL_EXIT: return ExitLevel(args);
        case DEPTH_INCENTIVE_AD_SHOW:
            return SDKManager::OnEvent_Depth_IncentiveAD(kOfferShown, TextAt(args, 0));
        case DEPTH_INCENTIVE_AD_CLICK:
            return SDKManager::OnEvent_Depth_IncentiveAD(kOfferClicked, TextAt(args, 0));
        case DETECTIVE_HEART: return EarnHearts(args);

        case LOADING_SHOW: return UIManager::I().ShowLoading();
        case LOADING_SET_PROCESS: return UIManager::I().SetLoadingProcess(args.Get<float>(0));
        case LOADING_END: return UIManager::I().CloseLoading();
        case TOAST_SHOW: return ShowToast(args.Get<int>(0), TextAt(args, 1));
        case VIBRATE: return Utils::Vibrate();
        case BGM_CTRL: return AudioManager::BGMCtrl(args.Get<bool>(0));
    }
}

Kestrel::Arg Answer(int queryID, const Args& args) {
    switch (queryID) {
        case TIPS_GET: return ProfitManager::I().Tips();
        case ABTEST_GET: return GroupOf(TextAt(args, 0));
        case GET_PLATFORM: return OnlineParamManager::I().CurPlatform();
        case GET_TEXT: return TextOf(TextAt(args, 0));
        // Whether to show it, the target and the level reached. We never ask a module to show it.
        case GET_NORMAL_UNLOCK_RATE: return std::tuple(false, 100, 10);
        case GET_OnlineParam: return SDKManager::GetOnlineParam(TextAt(args, 0));
        default: return {};
    }
}

}  // namespace tricklet::ModuleMessages
