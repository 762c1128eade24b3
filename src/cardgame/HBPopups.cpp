/*
 * Shows what interrupts or ends a card game: the pause, the offer of a tool or the revival, the
 * break between two maps, and the result. The panels that take arguments read them by position in
 * Show, with a default for a missing one, before the base shows them, since UpdatePanel and
 * UpdateText work from those fields. The offer and the break answer the board from OnHide, while
 * the result runs its action from its buttons after it has closed. Pictures go by number: 1 is the
 * one the board makes for sharing, 0 the one made here of a won day.
 */
#include <chrono>

#include "app/MainSubType.h"
#include "app/audio/AudioManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "app/util/CaptureHelper.h"
#include "cardgame/HBData.h"
#include "engine/Device.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/connector/KestrelConector.h"
#include "framework/panels/StockPanels.h"
#include "framework/panels/UIPanelManager.h"
#include "level/help/HelperManager.h"
#include "sdk/bridge/HostAgent.h"
#include "sdk/i18n/I18n.h"
#include "themes/modules/ExThemeSceneManager.h"

// The card game's pop-ups. Each closes itself by its own name, and reports through a callback that
// it was given.

namespace tricklet {
namespace {

using HostSDK::HostAgentMediaPlatform;
using HostSDK::HostAgentMediaType;

std::string Sdk(std::string_view key) { return HostSDK::I18n::GetText(std::string(key)); }
std::string SdkFormat(std::string_view key, const std::string& value) {
    return HostSDK::I18n::GetFormattedText(std::string(key), value);
}

Kestrel::UIPanelManager& Panels() { return Kestrel::UIPanelManager::I(); }

// The release comes before the main panel is shown, and it takes the board with it. Callers close
// their own pop-up first and use nothing of the game afterwards.
void LeaveToThemes() {
    ExThemeSceneManager::I().Release();
    Panels().ShowPanel("MainPanel", {MainSubType::theme});
}

// The type picks the file, 0 or 1, which must have been captured before. The platform None stands
// for the download button and saves the picture instead of sharing it.
void ShareCapture(int type, HostAgentMediaPlatform platform) {
    const auto path = SDKManager::GetCaptureFilePath(type);
    if (platform == HostAgentMediaPlatform::None) {
        HostSDK::HostAgent::Save(path, HostAgentMediaType::Image, false);
    } else {
        HostSDK::HostAgent::Share(path, HostAgentMediaType::Image, platform, false);
    }
}

// Pads but does not cut: 5 gives 05, and 125 stays 125.
std::string TwoDigits(int value) { return value < 10 ? fmt::format("0{}", value) : std::to_string(value); }

// Month and day are not padded: 15 March 2023 reads 2023/3/15.
std::string Today() {
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(Device::I().Now())};
    return fmt::format("{}/{}/{}", static_cast<int>(date.year()), unsigned(date.month()),
                       unsigned(date.day()));
}

}  // namespace

/// The pause pop-up: the three switches, and giving up. The clock runs on.
class HBExitPanel : public Kestrel::PopupPanel {
    Ref<Button> bgmBtn, soundBtn, shockBtn, exitBtn;
    Ref<Text> titleText, exitText, bgmText, soundText, shockText, guideText;
    Ref<Node> musicOn, soundOn, shockOn;

    void Bind(Fields& f) override {
        PopupPanel::Bind(f);
        f("bgmBtn", bgmBtn)("soundBtn", soundBtn)("shockBtn", shockBtn)("exitBtn", exitBtn);
        f("titleText", titleText)("exitText", exitText)("bgmText", bgmText)("soundText", soundText);
        f("shockText", shockText)("guideText", guideText);
        f("musicAnimator", musicOn)("soundAnimator", soundOn)("shockAnimator", shockOn);
    }
    void Initialized() override {
        bgmBtn->onClick.Connect(this, [this] {
            // The music and sound settings change before the click is played, so the click already
            // follows the new setting. The switch is then drawn from what AudioManager reports,
            // not from a state kept in the panel.
            AudioManager::UpdateBg();
            AudioManager::PlayBtnClick();
            RefreshSwitches();
        });
        soundBtn->onClick.Connect(this, [this] {
            AudioManager::UpdateSoundEffect();
            AudioManager::PlayBtnClick();
            RefreshSwitches();
        });
        shockBtn->onClick.Connect(this, [this] {
            AudioManager::PlayBtnClick();
            AudioManager::UpdateShock();
            RefreshSwitches();
        });
        exitBtn->onClick.Connect(this, [this] {
            // Closed before leaving, because LeaveToThemes releases the game that this pop-up lies
            // over.
            Close(true);
            LeaveToThemes();
        });
    }
    void RefreshSwitches() {
        musicOn->SetActive(AudioManager::CanMusic());
        soundOn->SetActive(AudioManager::CanSound());
        shockOn->SetActive(AudioManager::CanShock());
    }
    void UpdatePanel() override {
        PopupPanel::UpdatePanel();
        RefreshSwitches();
        SDKManager::OnEventPX_Array({{"event_name", "popup_window"}, {"popup_id", "tap_intercept"}});
    }
    void UpdateText() override {
        SetTitle(GameText("exit_ok"));
        bgmText->SetText(GameText("menu_music"));
        soundText->SetText(GameText("menu_sound"));
        shockText->SetText(GameText("menu_shock"));
        exitText->SetText(Sdk("Hb_giveUp"));
        guideText->SetText(Sdk("Hb_quitGuide"));
    }
    void Dismiss() override { Close(true); }
};
TRICKLET_COMPONENT(HBExitPanel);

/// Offers a tool, or the revival, for a video or a share.
class HBHelpPanel : public Kestrel::PopupPanel {
public:
    static constexpr float HeightOff = 900;

private:
    // Both arrays are indexed by curType, where 3 is the revival. The order must agree with the
    // tool numbers that the board passes, and another tool would need an entry in each and a wider
    // clamp in Show.
    static constexpr std::array<const char*, 4> kPlacements{"tap_undo", "tap_move", "tap_shuffle",
                                                            "tap_revival"};
    static constexpr std::array<const char*, 4> kNames{"revoke", "remove", "shuffe", "resurgence"};

    int curType = 0;
    // Receives the type and whether the tool was obtained, once for a showing.
    Callback<int, bool> closeCall;
    // Names that look alike differ here: sharedFlag chooses the video button over the share
    // button, ShareStatus says that a share was begun, and shareFlag that the focus was lost after
    // that. getFlag is the answer given to the board, and listening_ tells whether a video
    // listener is to be removed.
    bool getFlag = false, sharedFlag = false, ShareStatus = false, shareFlag = false, listening_ = false;
    std::string adId, adStr1, adStar2;
    Ref<Image> logoImg, adImg;
    std::vector<Sprite> sprites;
    Ref<Button> adBtn, shareBtn;
    Ref<Text> titleText, guideText1, guideText2, adText, loseTitleText, shareText;

    void Bind(Fields& f) override {
        PopupPanel::Bind(f);
        f("logoImg", logoImg)("sprites", sprites)("adBtn", adBtn)("adImg", adImg)("shareBtn", shareBtn);
        f("titleText", titleText)("guideText1", guideText1)("guideText2", guideText2)("adText", adText);
        f("loseTitleText", loseTitleText)("shareText", shareText);
        f.State("curType", curType)("sharedFlag", sharedFlag);
    }
    void Initialized() override {
        adBtn->onClick.Connect(this, &HBHelpPanel::VideoClick);
        shareBtn->onClick.Connect(this, &HBHelpPanel::ShareClick);
        // A share counts when the player has left and come back. The tap sets ShareStatus, the
        // loss of focus sets shareFlag, and the next gain of focus calls Shared. A gain with no
        // loss before it gives nothing.
        Input::I().focusChanged.Connect(this, [this](bool focus) {
            if (!IsShown()) return;
            if (!focus && ShareStatus) shareFlag = true;
            if (focus && ShareStatus && shareFlag) Shared();
        });
    }
    void Show(const Kestrel::Args& para) override {
        // Clamped because the type indexes fixed arrays of four: a 7 becomes 3, and a missing
        // argument becomes 0.
        curType = std::clamp(para.Find<int>(0).value_or(0), 0, 3);
        closeCall = para.Find<Callback<int, bool>>(1).value_or(Callback<int, bool>());
        // Refusal is the default answer: closing by any way that does not set this reports that
        // nothing was obtained.
        getFlag = false;
        PopupPanel::Show(para);
    }
    // Gives a reference into the saved record, so an assignment changes the record itself but
    // still needs SaveData. The revival has no flag of its own, which is why UpdatePanel tests for
    // type 3 before it asks.
    bool& SaveFlag() {
        HBSaveData& save = HBDataManager::I().HBSaveData();
        return curType == 0 ? save.revokeFlag : curType == 1 ? save.removeFlag : save.shuffeFlag;
    }
    void UpdatePanel() override {
        PopupPanel::UpdatePanel();
        // A share begun in an earlier showing must not pay for this offer.
        ShareStatus = shareFlag = false;
        if (curType < static_cast<int>(sprites.size())) {
            logoImg->SetSprite(sprites[curType]);
        }
        loseTitleText->GetNode().SetActive(curType == 3);
        adId = kPlacements.at(curType);
        // The revival goes for a video. A tool follows its saved flag: false shows the share
        // button, and Shared then sets the flag, so that the next offer of that tool is a video.
        sharedFlag = curType == 3 || SaveFlag();
        shareBtn->GetNode().SetActive(!sharedFlag);
        adBtn->GetNode().SetActive(sharedFlag);
        if (sharedFlag) {
            SDKManager::OnEvent_Depth_IncentiveAD(1, adId);
            // The listener is added for the video offer alone and recorded in listening_, so that
            // OnHide removes it exactly when it was added.
            Kestrel::KestrelConector::I().AddIncentiveListener({this, &HBHelpPanel::VideoReady}, true);
            listening_ = true;
        }
    }
    void UpdateText() override {
        const std::string name = kNames.at(curType);
        SetTitle(Sdk("Hb_skill_title_" + name));
        loseTitleText->SetText(Sdk("Hb_lose_title"));
        // Both button texts must be set before VideoReady runs at the end of this method, since it
        // chooses between them.
        adStr1 = Sdk("Hb_get") + " (1/1)";
        shareText->SetText(adStr1);
        adStar2 = GameText("adwait");
        guideText1->SetText(Sdk("Hb_skill_guide_" + name));
        guideText2->SetText(Sdk("Hb_no_oclock_guide"));
        // The box grows with the guide text: a text 300 high at its present width gives 1200.
        if (TweenTarget)
            TweenTarget->SetHeight(guideText1->PreferredHeight(guideText1->GetNode().Size().x) + HeightOff);
        // Draws the button again, as a change of text would otherwise leave the old words on it
        // until the listener next reports.
        if (listening_) VideoReady(SDKManager::HasVideo());
    }
    void VideoReady(bool ready) {
        adImg->SetColor(ready ? HelperManager::I().freeBtnActiveCol()
                              : HelperManager::I().freeBtnDisActCol());
        adText->SetText(ready ? adStr1 : adStar2);
    }
    void VideoClick() {
        SDKManager::OnEvent_Depth_IncentiveAD(2, adId);
        SDKManager::ShowIncentiveVideo({this,
                                        [this](bool) {
                                            // Set before Close, because OnHide hands it on. The
                                            // board then puts the tool's state to 1, or uses the
                                            // revival at once.
                                            getFlag = true;
                                            HBDataManager::I().SaveData();
                                            GotEvent("ad");
                                            Close(true);
                                        }},
                                       adId);
    }
    void ShareClick() {
        ShareStatus = true;
        // Sends picture 1, which the board captures after its first map has slid in.
        HostSDK::HostAgent::Share(SDKManager::GetCaptureFilePath(1), HostAgentMediaType::Image,
                                  HostAgentMediaPlatform::More, false);
    }
    void Shared() {
        ShareStatus = shareFlag = false;
        getFlag = true;
        // The flag goes into the record before the save, so the choice of the video button for the
        // next offer is kept.
        SaveFlag() = true;
        HBDataManager::I().SaveData();
        GotEvent("share");
        Close(true);
    }
    void GotEvent(const char* how) {
        SDKManager::OnEventPX_Array({{"event_name", "counting"},
                                     {"target_key", "get_props"},
                                     {"target_id", adId},
                                     {"flags", std::string(how)}});
    }
    void Dismiss() override { Close(true); }
    void OnHide() override {
        // Exchanging the flag makes a second hide harmless to the listener: it is removed once.
        if (std::exchange(listening_, false)) Kestrel::KestrelConector::I().RemoveIncentiveListener(this);
        PopupPanel::OnHide();
        // Runs last, with the panel already hidden, because the board may show another one from
        // here: a refused revival leads to the result. The field is emptied before the call, so a
        // new Show from inside it could set its own callback without losing it.
        std::exchange(closeCall, {})(curType, getFlag);
    }
};
TRICKLET_COMPONENT(HBHelpPanel);

/// The card between the two maps of a day: it fades by itself, and the second map starts as it goes.
class HBLoadingPanel : public Kestrel::UIPanelBase {
public:
    // The card stands for 1.5 seconds and fades for 0.5, so it goes about 2 seconds after it was
    // shown.
    static constexpr float HideDuration = 0.5f, HideDelay = 1.5f;
    static constexpr Ease HideEase = Ease::InSine;

private:
    int curType = 0;
    Callback<> closeCall;
    Tween tweener_;
    Ref<Text> guideText;
    Ref<Node> uvImg;

    void Bind(Fields& f) override {
        UIPanelBase::Bind(f);
        f("guideText", guideText)("uvImg", uvImg);
    }
    void Show(const Kestrel::Args& para) override {
        curType = para.Find<int>(0).value_or(0);
        closeCall = para.Find<Callback<>>(1).value_or(Callback<>());
        UIPanelBase::Show(para);
    }
    void UpdatePanel() override {
        UIPanelBase::UpdatePanel();
        // The last showing left the node faded to 0, and its tween may still be alive; both are
        // reset before the new fade begins.
        tweener_.Kill();
        GetNode().SetOpacity(1);
        tweener_ = Animate(&GetNode())
                       .FadeAll(0, HideDuration)
                       .SetEase(HideEase)
                       .SetDelay(HideDelay)
                       .OnComplete([this] { Close(true); });
    }
    void UpdateText() override {
        // The board passes 0 and so gets the first guide; a 1 would give the second, with 99% put
        // into it.
        guideText->SetText(curType == 1 ? SdkFormat("Hb_loading_guide2", "99%") : Sdk("Hb_loading_guide1"));
    }
    // Skips the wait. The callback still runs, since it hangs on OnHide and not on the end of the
    // fade.
    bool Escape() override {
        Close(true);
        return true;
    }
    void OnHide() override {
        // A fade cut short must not run to its end and close the panel in a later showing.
        tweener_.Kill();
        UIPanelBase::OnHide();
        // For the board this is GameStart, so the clock of the second map starts as the card goes.
        std::exchange(closeCall, {})();
    }
};
TRICKLET_COMPONENT(HBLoadingPanel);

/// The end of a game: a won day with the time and how it ranks, or a loss with retry and quit.
class HBResultPanel : public Kestrel::PopupPanel {
public:
    static constexpr const char* RedColor = "<color=#FFA700>{0}</color>";
    static constexpr const char* AttentColor = "<size=100><color=#FFA700>{0}</color></size>";

    /// The share of players who took longer, in per cent, from the seconds that a day took.
    static float PercentOf(float seconds) {
        // Up to 400 seconds gives 99.9, and from 2200 on it stays at 98. Between them it falls
        // evenly and is cut to two decimals: 1000 seconds gives 1 - 600 / 90000 = 0.99333, then
        // 9933, then 99.33.
        if (seconds <= 400) return 99.9f;
        if (seconds >= 2200) return 98;
        return static_cast<float>(static_cast<int>((1 - (seconds - 400) / 90000) * 10000)) / 100;
    }

private:
    int curLevel = 0;
    bool winFlag = false, hasCapture = false;
    // What follows the result: the view of a finished day after a win, a new first map after a
    // loss.
    Callback<> resultAction;
    float timmerCost = 0, percent = 0;
    std::string timmerGuide;
    Ref<Node> dialogRect, loseRect, winRect, captureRect;
    Template captureHelperObj;
    Ref<Button> restartBtn, quitBtn, winCloseBtn, shareFBBtn, shareInsBtn, downloadBtn, moreBtn, shareBtn;
    Ref<Text> titleText, guideText, dialogText, restartText, quitText, winDateText, winGuideText1,
        winGuideText2;
    Ref<Text> winGuideText3, captureDateText, captureNumText, captureTitle1, captureTitle2, captureTitle3,
        shareText;

    void Bind(Fields& f) override {
        PopupPanel::Bind(f);
        f("dialogRect", dialogRect)("loseRect", loseRect)("winRect", winRect)("captureRect", captureRect);
        f("captureHelperObj", captureHelperObj)("restartBtn", restartBtn)("quitBtn", quitBtn);
        f("winCloseBtn", winCloseBtn)("shareFBBtn", shareFBBtn)("shareInsBtn", shareInsBtn);
        f("downloadBtn", downloadBtn)("moreBtn", moreBtn)("shareBtn", shareBtn)("titleText", titleText);
        f("guideText", guideText)("dialogText", dialogText)("restartText", restartText)("quitText", quitText);
        f("winDateText", winDateText)("winGuideText1", winGuideText1)("winGuideText2", winGuideText2);
        f("winGuideText3", winGuideText3)("captureDateText", captureDateText)("captureNumText",
                                                                              captureNumText);
        f("captureTitle1", captureTitle1)("captureTitle2", captureTitle2)("captureTitle3", captureTitle3);
        f("shareText", shareText);
        f.State("winFlag", winFlag)("percent", percent);
    }
    void Initialized() override {
        winCloseBtn->onClick.Connect(this, &HBResultPanel::Quit);
        quitBtn->onClick.Connect(this, &HBResultPanel::Quit);
        restartBtn->onClick.Connect(this, &HBResultPanel::Restart);
        // The inner handler copies the platform and the id, because the arguments of this helper
        // are gone by the time a button is tapped. The id may stay a bare pointer, as the callers
        // pass literals.
        const auto picture = [this](Ref<Button> button, HostAgentMediaPlatform platform, const char* id) {
            button->onClick.Connect(this, [this, platform, id] { PictureClick(platform, id); });
        };
        picture(shareFBBtn, HostAgentMediaPlatform::Facebook, "share_facebook");
        picture(shareInsBtn, HostAgentMediaPlatform::Instagram, "share_instagram");
        picture(downloadBtn, HostAgentMediaPlatform::None, "save");
        picture(moreBtn, HostAgentMediaPlatform::More, "share_more");
        shareBtn->onClick.Connect(this, [] {
            SDKManager::OnEventPX_Array({{"event_name", "button_click"}, {"button_id", "tap_share_friend"}});
            ShareCapture(1, HostAgentMediaPlatform::More);
        });
    }
    void Show(const Kestrel::Args& para) override {
        curLevel = para.Find<int>(0).value_or(0);
        winFlag = para.Find<bool>(1).value_or(false);
        resultAction = para.Find<Callback<>>(2).value_or(Callback<>());
        timmerCost = para.Find<float>(3).value_or(0);
        PopupPanel::Show(para);
    }
    void UpdatePanel() override {
        // The picture of an earlier win carries other figures, so each showing makes its own.
        hasCapture = false;
        winRect->SetActive(winFlag);
        loseRect->SetActive(!winFlag);
        // Kept in a field because the text of the pop-up and the captured picture must show the
        // same figure.
        percent = PercentOf(timmerCost);
        PopupPanel::UpdatePanel();
    }
    void UpdateText() override {
        if (winFlag) {
            winDateText->SetText(Today());
            SetTitle(Sdk("Hb_win_title"));
            winGuideText2->SetText(SdkFormat(
                "Hb_win_guide1", fmt::format(fmt::runtime(AttentColor), fmt::format("{}%", percent))));
            // Part of a second is dropped: 425.9 becomes 425 and reads 07:05. The finished line is
            // kept in timmerGuide for the picture.
            const int s = static_cast<int>(timmerCost);
            timmerGuide =
                Sdk("Hb_win_guide2") + " <b>" + TwoDigits(s / 60) + ":" + TwoDigits(s % 60) + "</b>";
            winGuideText3->SetText(timmerGuide);
            return;
        }
        // The heading is the pill's.
        SetTitle(Sdk("Hb_lose_title"));
        shareText->SetText(Sdk("Hb_share"));
        // The figure is the number of times the first map was started today, which restarts raise
        // too.
        guideText->SetText(
            SdkFormat("Hb_lose_counter",
                      fmt::format(fmt::runtime(RedColor), HBDataManager::I().HBSaveData().enterCount)));
        restartText->SetText(Sdk("Hb_lose_restart"));
        quitText->SetText(Sdk("Hb_lose_quit"));
        dialogText->SetText(Sdk("Hb_lose_guide"));
    }
    void Quit() {
        AudioManager::PlayBtnClick();
        // What is needed later is copied before Close, since leaving releases the game. A win
        // hands over to its action and stays in the game; a loss goes to the themes, with an
        // advertisement after it if it was the second map that was lost.
        const bool won = winFlag, second = curLevel == 1;
        const Callback<> action = resultAction;
        Close(true);
        if (won) return action();
        SDKManager::OnEventPX_Array({{"event_name", "button_click"}, {"button_id", "tap_home"}});
        LeaveToThemes();
        if (second) SDKManager::ShowInterstitialAds(0, 3);
    }
    void Restart() {
        SDKManager::OnEventPX_Array({{"event_name", "button_click"}, {"button_id", "tap_replay"}});
        if (curLevel == 1) SDKManager::ShowInterstitialAds(0, 4);
        AudioManager::PlayBtnClick();
        // Copied before Close, then run once the pop-up is out of the way, because the action
        // builds a new board.
        const Callback<> action = resultAction;
        Close(true);
        action();
    }
    void PictureClick(HostAgentMediaPlatform platform, const char* id) {
        SDKManager::OnEventPX_Array({{"event_name", "button_click"}, {"button_id", std::string(id)}});
        // The first tap on any of the four picture buttons makes the picture; later taps send the
        // file that exists.
        if (hasCapture) return ShareCapture(0, platform);
        const Ref<CaptureHelper> helper = captureHelperObj.Instantiate<CaptureHelper>();
        // The texts are filled in before the capture begins, as the picture shows what they hold
        // then.
        captureDateText->SetText(Today());
        captureTitle1->SetText(Sdk("Hb_Share_title"));
        captureNumText->SetText(fmt::format("{}%", percent));
        captureTitle2->SetText(Sdk("Hb_share_title2"));
        captureTitle3->SetText(timmerGuide);
        hasCapture = true;
        helper->Capture(0, captureRect,
                        {this,
                         [this](HostAgentMediaPlatform sent) {
                             captureRect->SetActive(false);
                             // The picture's node comes back under this panel, hidden and with its
                             // local pose kept, so that it is there for the next win.
                             captureRect->SetParent(&GetNode(), Keep::LocalPose);
                             ShareCapture(0, sent);
                         }},
                        platform);
    }
    // Dismissing counts as quitting: a win shows the finished day, and a loss leaves the game.
    void Dismiss() override { Quit(); }
};
TRICKLET_COMPONENT(HBResultPanel);

}  // namespace tricklet
