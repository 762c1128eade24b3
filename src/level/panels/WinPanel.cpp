/*
 * Runs the panel shown after a win. UpdatePanel marks the theme completed when no level follows,
 * then chooses which optional parts appear. EnterAnimation holds the clapping node out of view
 * until the card's tween is done. Dismissing the panel takes the same path as the next button,
 * which closes it and either loads the next level or, after the last one, opens ThemeLevelPanel.
 */
#include "level/panels/WinPanel.h"

#include "app/MainSubType.h"
#include "app/audio/AudioManager.h"
#include "app/config/ConfigManager.h"
#include "app/plugins/Shop.h"
#include "app/plugins/Themes.h"
#include "app/progress/UserDataManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "engine/Random.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "framework/connector/Kestrel_Const.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"
#include "level/panels/GetTipBtn.h"
#include "level/panels/ThemePromotion.h"

namespace tricklet {
namespace {

using Kestrel::UIPanelManager;

const TipOffer kOffer{"ad_win", "winrew"};
constexpr float kClapSeconds = 0.7f;

}  // namespace

TRICKLET_COMPONENT(WinPanel);

void WinPanel::Bind(Fields& f) {
    ColumnPopup::Bind(f);
    f("_NextBtn", nextBtn_)("_GetKeyBtn", getKeyBtn_)("GetTipBtn", getTipBtn_)("moreBtn", moreBtn_);
    f("_WinGuideText", winGuideText_)("clapTran", clapTran_)("clapTarget", clapTarget_)("casinoTran",
                                                                                        casinoTran_);
    f("decTran", promotion_)("goDecBtn", goDecBtn_);
}

void WinPanel::Initialized() {
    nextBtn_->onClick.Connect(this, &WinPanel::NextBtnClick);
    goDecBtn_->onClick.Connect(this, &WinPanel::GoDectiveClick);
    getKeyBtn_->onClick.Connect(this, [] { kOffer.Take(); });
    moreBtn_->onClick.Connect(this, [] { SDKManager::OpenNativeAdCard(); });
    // Behind the card, so that whoever cheers seems to stand behind it.
    clapTran_->SetSiblingIndex(TweenTarget->SiblingIndex());
}

void WinPanel::Show(const Kestrel::Args& para) {
    if (!IsShown()) ColumnPopup::Show(para);
}

void WinPanel::UpdateText() {
    SetTitle(GameText("win_title"));
    const std::string& line =
        LanguageManager::I().GetLevelGuideWithLevel(LevelManager::I().CurrentLevelName()).winGuide;
    winGuideText_->SetText(line);
    winGuideText_->SetActive(!line.empty());
}

void WinPanel::UpdatePanel() {
    ColumnPopup::UpdatePanel();
    IThemeManager& themes = IThemeManager::I();
    const LevelType type = UserDataManager::I().GetCurrentType();
    // The theme counts as completed as soon as its last win is shown, whether or not the player
    // then presses next.
    if (!LevelManager::I().HasNextLevel()) themes.SetThemeCompleted(type);
    // The load comes first in the condition, so it is called at each refresh even when BtnMore is
    // off; swapping the two would skip it.
    moreBtn_->SetActive(SDKManager::LoadNativeAdCard() && ConfigManager::I().BtnMore());
    casinoTran_->SetActive(themes.CasinoReward(LevelManager::I().CurrentLevelName()));
    themes.CheckExThemeOpen();
    // Only a win in the normal levels can promote a theme; for other types the promotion gets an
    // empty optional.
    promotion_->Show(type == LevelType::normal ? themes.GetPromoteTheme() : std::nullopt);

    getTipBtn_->InitStyle();
    getKeyBtn_->GetNode().SetSiblingIndex(Random::Int(0, 2));
    kOffer.ReportShown();
    FitCard();
}

void WinPanel::EnterAnimation() {
    ColumnPopup::EnterAnimation();
    // Stops a slide left from an earlier opening, which would otherwise go on moving the node
    // after it is put back at its start.
    Animate(clapTran_).Kill();
    // The start lies one panel height below the local origin: for a panel 1920 units high, at y =
    // -1920.
    clapTran_->SetLocalPosition({0, -Size().y});
    tweener.OnComplete([this] {
        AudioManager::PlayWinClap();
        Animate(clapTran_).Move(clapTarget_->Position(), kClapSeconds).SetEase(Ease::OutCubic);
    });
}

void WinPanel::OnHide() {
    ColumnPopup::OnHide();
    AudioManager::ClapRingDown();
    getTipBtn_->OnHide();
}

void WinPanel::NextBtnClick() {
    AudioManager::PlayBtnClick();
    Close();
    LevelManager& levels = LevelManager::I();
    if (!levels.HasNextLevel()) {
        UIPanelManager::I().ShowPanel("ThemeLevelPanel", {UserDataManager::I().GetCurrentType()});
        UIPanelManager::I().HidePanel("PlayPanel");
        return;
    }
    // Loading precedes the checks below, so the next level is loaded even when one of them ends
    // the method early, and the ad call reads CurrentLevel after the change.
    levels.LoadNextLevel();
    // If the theme check answers true, the sale panel is not tried. Either one being true skips
    // the interstitial ad.
    if (IThemeManager::I().CheckNextIsTheme() || ICheckInManager::I().OpenSpSaleOffPanel()) return;
    SDKManager::ShowInterstitialAds(levels.CurrentLevel(), Kestrel::Kestrel_Const::AD_SCENE_NEXT);
}

void WinPanel::GoDectiveClick() {
    // Kept as a string of its own, because the name is needed again after the theme has been
    // entered and the panel closed.
    const std::string theme = promotion_->ThemeName();
    IThemeManager::I().ThemeEnter(theme);
    Close();
    UIPanelManager::I().HidePanel("PlayPanel");
    UIPanelManager::I().ShowPanel("MainPanel",
                                  {theme == "spotwise" ? MainSubType::spotwise : MainSubType::extension});
}

}  // namespace tricklet
