/*
 * Runs the home screen: a header, a tab bar and whatever the current tab shows. List tabs open a
 * panel of their own, while the detective and spotwise tabs start a module. Every switch goes
 * through ChangeSubPanel, which hides the old tab's content, changes curSubType and shows the new
 * one's. Other code steers the panel by notices, which arrive in Invoke. The red marks live in
 * RedMarkManager's data and are saved here whenever a visit clears one.
 */
#include "app/home/MainPanel.h"

#include "app/config/ABTestManager.h"
#include "app/plugins/Themes.h"
#include "app/progress/RedMarkManager.h"
#include "app/prompts/TestFlightManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "framework/connector/KestrelConector.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"
#include "sdk/i18n/I18n.h"

namespace tricklet {
namespace {

using Kestrel::UIPanelManager;

/// From the top of the safe area to the middle of the header.
constexpr float kHeaderDrop = 114;
// Negative, so the tabs move closer together to make room for the spotwise one.
constexpr float kFourTabSpacing = -50;

RedMarkData& RedMarks() { return RedMarkManager::I().GetRedMarkData(); }

/// The panel behind a list tab; the other tabs run modules.
std::optional<std::string> ListPanelOf(MainSubType tab) {
    // Both showing and hiding rely on this, so a new list tab needs an entry here, or it would be
    // taken for a module.
    if (tab == MainSubType::listNormal) return "LevelPanel";
    if (tab == MainSubType::theme) return "ThemeListPanel";
    return std::nullopt;
}

// redMark refers into the shared data, so the assignment below changes what SaveData is meant to
// keep.
void EnterMode(LevelType mode, int& redMark, Ref<Node> dot) {
    IThemeManager::I().ThemeEnter(NameOf(mode));
    IExThemeSceneManager::I().Play(mode);
    // The mark changes from new to visited once. Later visits stop here and save nothing.
    if (redMark != RedMarkData::kNew) return;
    redMark = RedMarkData::kVisited;
    RedMarkManager::I().SaveData();
    dot->SetActive(false);
}

/// The current tab lights up, and its child "chosen" stands in for its logo.
void MarkTab(Ref<Button> tab, Ref<Node> logo, bool current) {
    // The image is made transparent, not inactive, so the tab can still be pressed.
    tab->Get<Image>()->SetAlpha(current ? 1 : 0);
    tab->GetNode().Find("chosen")->SetActive(current);
    logo->SetActive(!current);
}

}  // namespace

TRICKLET_COMPONENT(MainPanel);

void MainPanel::Bind(Fields& f) {
    UIPanelBase::Bind(f);
    f("topContent", topContent)("botBg", botBg)("botLayoutGroup", botLayoutGroup)("toggleSps", toggleSps);
    f("settingBtn", settingBtn)("adBtn", adBtn)("adRedMark", adRedMark)("tfBtn", tfBtn)("tfRedMark",
                                                                                        tfRedMark);
    f("listBtn", listBtn)("listText", listText)("listLogo", listLogo);
    f("themeBtn", themeBtn)("themText", themText)("themeLogo", themeLogo)("themeRedMark", themeRedMark);
    f("detectiveBtn", detectiveBtn)("detectiveText", detectiveText)("detectiveLogo", detectiveLogo);
    f("detectiveRedMark", detectiveRedMark);
    f("swBtn", swBtn)("swText", swText)("swLogo", swLogo)("swRedMark", swRedMark);
}

void MainPanel::Initialized() {
    settingBtn->onClick.Connect(this, [] { UIPanelManager::I().ShowPanel("MenuPanel"); });
    adBtn->onClick.Connect(this, &MainPanel::AdBtnClick);
    tfBtn->onClick.Connect(this, [] { UIPanelManager::I().ShowPanel("TestFlightPanel"); });
    listBtn->onClick.Connect(this, [this] { ChangeSubPanel(MainSubType::listNormal); });
    themeBtn->onClick.Connect(this, [this] { ChangeSubPanel(MainSubType::theme); });
    detectiveBtn->onClick.Connect(this,
                                  [this] { ModeBtnClick(MainSubType::extension, LevelType::detective); });
    swBtn->onClick.Connect(this, [this] { ModeBtnClick(MainSubType::spotwise, LevelType::spotwise); });
}

void MainPanel::InitLayout() {
    UIPanelBase::InitLayout();
    // With a safe area that begins 40 down, the header's y is -114 - 40 = -154.
    topContent->SetAnchoredPosition({0, -kHeaderDrop - UIPanelManager::I().GetSafeAreaTop()});
    // Stretches the bar's background with the canvas: one 1.2 times the standard width scales it
    // by 1.2.
    botBg->SetScale(UIPanelManager::RealCanvasSize().x / UIPanelManager::StandardSize.x);
}

void MainPanel::Show(const Kestrel::Args& para) {
    // Kept for UpdatePanel, which does the switching.
    tarSubType = para.Get<MainSubType>(0);
    UIPanelBase::Show(para);
}

void MainPanel::UpdatePanel() {
    Kestrel::KestrelConector::I().HideBanner();
    // Does nothing if the tab is already the current one, but the marks and the tab bar below are
    // refreshed regardless.
    ChangeSubPanel(tarSubType);
    IThemeManager::I().CheckExThemeOpen();
    UpdateRedMarks();
    UpdateTabBar();
    UIPanelBase::UpdatePanel();
    tfBtn->SetActive(false);
    IThemeManager::I().PopHotThemeWindow();
}

void MainPanel::UpdateText() {
    listText->SetText(GameText("list_title"));
    themText->SetText(GameText("list_theme"));
    detectiveText->SetText(HostSDK::I18n::GetText("Theme_title_detective"));
    swText->SetText(HostSDK::I18n::GetText("Theme_title_find"));
}

void MainPanel::OnHide() {
    UIPanelBase::OnHide();
    // With no current tab, the next showing passes the check in ChangeSubPanel, so even the same
    // tab is shown again.
    curSubType = MainSubType::none;
}

bool MainPanel::Escape() {
    // Escape does not close the home screen but leads to the exit check.
    SDKManager::ExitCheck();
    return true;
}

void MainPanel::Invoke(int id, const Kestrel::Args& objs) {
    UIPanelBase::Invoke(id, objs);
    switch (id) {
        case MainNotice::ShowLevel:
            LevelManager::I().ShowLevel(objs.Get<LevelType>(0), objs.Get<int>(1),
                                        objs.Find<std::string>(2).value_or(""));
            break;
        case MainNotice::Hide:
            // The content is hidden unless the sender says false, as it does when a mode is being
            // entered. This comes before Close, since OnHide resets curSubType and HideSubPanel
            // needs it to know what to hide.
            if (objs.Find<bool>(0).value_or(true)) HideSubPanel();
            Close();
            break;
        case MainNotice::RefreshTab:
            UpdateModeLogo(objs.Get<MainSubType>(0));
            // The logo is refreshed in any case, and the tab is opened only when the second
            // argument asks for it.
            if (objs.Find<bool>(1).value_or(false)) ChangeSubPanel(objs.Get<MainSubType>(0));
            break;
        case MainNotice::ShowListAgain:
            // Does nothing on a module's tab, which has no list.
            if (const auto list = ListPanelOf(curSubType)) UIPanelManager::I().ShowPanel(*list);
            break;
        case MainNotice::RefreshThemeMark: UpdateThemeRedMark(); break;
        case MainNotice::RefreshTestFlight: UpdateTestFlightBtn(curSubType); break;
        case MainNotice::TapDetectiveTab: ModeBtnClick(MainSubType::extension, LevelType::detective); break;
    }
}

// Tabs

void MainPanel::ChangeSubPanel(MainSubType target) {
    // Pressing the current tab again must not hide and restart its module.
    if (target == curSubType) return;
    // LoadNativeAdCard stands first, so it is called even for the spotwise tab, where the button
    // stays hidden.
    adBtn->SetActive(SDKManager::LoadNativeAdCard() && target != MainSubType::spotwise);
    // Gets the target as an argument because curSubType still names the old tab here.
    UpdateTestFlightBtn(target);
    // The order matters, as both calls read curSubType. Going from theme to extension, this hides
    // ThemeListPanel, and ShowSubPanel then starts detective.
    HideSubPanel();
    curSubType = target;
    ShowSubPanel();
    ChangeSubType();
}

void MainPanel::ShowSubPanel() {
    if (const auto list = ListPanelOf(curSubType)) UIPanelManager::I().ShowPanel(*list);
    if (curSubType == MainSubType::extension) {
        EnterMode(LevelType::detective, RedMarks().detective, detectiveRedMark);
    } else if (curSubType == MainSubType::spotwise) {
        EnterMode(LevelType::spotwise, RedMarks().spotwise, swRedMark);
    } else if (curSubType == MainSubType::theme && !RedMarks().themeList) {
        // themeList is true once the list has been seen, so the first visit sets it, saves it and
        // takes the mark away.
        RedMarks().themeList = true;
        RedMarkManager::I().SaveData();
        UpdateThemeRedMark();
    }
}

void MainPanel::HideSubPanel() {
    if (const auto list = ListPanelOf(curSubType)) {
        UIPanelManager::I().HidePanel(*list);
    } else if (curSubType != MainSubType::none) {
        // Both module tabs share one scene manager, so there is no need to tell them apart. With
        // no current tab there is nothing to hide.
        IExThemeSceneManager::I().Hide();
    }
}

void MainPanel::ChangeSubType() {
    MarkTab(listBtn, listLogo, curSubType == MainSubType::listNormal);
    MarkTab(themeBtn, themeLogo, curSubType == MainSubType::theme);
    MarkTab(detectiveBtn, &detectiveLogo->GetNode(), curSubType == MainSubType::extension);
    MarkTab(swBtn, &swLogo->GetNode(), curSubType == MainSubType::spotwise);
}

void MainPanel::UpdateTabBar() {
    IThemeManager& themes = IThemeManager::I();
    themeBtn->SetActive(themes.HasListedThemes());
    // Either is enough: the theme is present, or the mode is already open.
    detectiveBtn->SetActive(themes.HasTheme("detective") || themes.GetThemeIsOpen(LevelType::detective));
    // Group B alone has this tab, in line with where ModuleMessages sends a player who leaves
    // spotwise.
    swBtn->SetActive(themes.HasTheme("spotwise") && ABTestManager::I().spotwise == ABType_SW::B);
    // Reads the state that the line above has just set, so it must follow it.
    botLayoutGroup->SetSpacing(swBtn->IsActiveSelf() ? kFourTabSpacing : 0);
    UpdateModeLogo(MainSubType::extension);
    UpdateModeLogo(MainSubType::spotwise);
}

void MainPanel::UpdateModeLogo(MainSubType tab) {
    if (tab == MainSubType::extension) {
        // toggleSps holds pairs of open and locked: 0 and 1 for detective, 2 and 3 for spotwise.
        // All four must be set in this order.
        detectiveLogo->SetSprite(
            toggleSps.at(IThemeManager::I().GetThemeIsOpen(LevelType::detective) ? 0 : 1));
    } else if (tab == MainSubType::spotwise) {
        swLogo->SetSprite(toggleSps.at(IThemeManager::I().GetThemeIsOpen(LevelType::spotwise) ? 2 : 3));
    }
}

void MainPanel::ModeBtnClick(MainSubType tab, LevelType mode) {
    // A locked mode leaves the current tab as it is and opens the guide panel, which serves both
    // modes and is told which one is meant.
    if (IThemeManager::I().GetThemeIsOpen(mode)) {
        ChangeSubPanel(tab);
    } else {
        UIPanelManager::I().ShowPanel("DetectiveGuidePanel", {mode});
    }
}

// The header's buttons and the red marks

void MainPanel::UpdateRedMarks() {
    // The two flags say "seen" and so hide their marks when true, while the modes' marks show as
    // long as their state is kNew.
    adRedMark->SetActive(!RedMarks().nativeAdCard);
    UpdateThemeRedMark();
    detectiveRedMark->SetActive(RedMarks().detective == RedMarkData::kNew);
    swRedMark->SetActive(RedMarks().spotwise == RedMarkData::kNew);
}

void MainPanel::UpdateThemeRedMark() {
    // The check runs first, as it may change the flag that the next line reads.
    RedMarkManager::I().CheckThemeRedMard();
    themeRedMark->SetActive(!RedMarks().themeList);
}

void MainPanel::UpdateTestFlightBtn(MainSubType tab) {
    tfBtn->SetActive(TestFlightManager::I().Enable() && tab != MainSubType::spotwise);
    // The mark is looked up only while its button is visible.
    if (tfBtn->IsActiveSelf()) tfRedMark->SetActive(TestFlightManager::I().RedMark());
}

void MainPanel::AdBtnClick() {
    SDKManager::OpenNativeAdCard();
    // The card opens at every press, but the mark is cleared and saved at the first one alone.
    if (std::exchange(RedMarks().nativeAdCard, true)) return;
    RedMarkManager::I().SaveData();
    adRedMark->SetActive(false);
}

}  // namespace tricklet
