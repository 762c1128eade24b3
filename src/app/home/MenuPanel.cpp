/*
 * Runs the settings list: connects its switches and entries, shows the entries that are switched
 * on, and fits the list's height to them. The handlers are connected in Initialized, while
 * UpdatePanel applies the online switches, scroll position, animators and red mark. UpdatePanel
 * and the questionnaire notification both set active flags first and then run FitList, which reads
 * them. UpdatePanel registers the red mark listener and OnHide removes it, so the two must stay
 * paired.
 */
#include "app/home/MenuPanel.h"

#include "app/audio/AudioManager.h"
#include "app/config/OnlineParamManager.h"
#include "app/plugins/Shop.h"
#include "app/prompts/QuestionnaireManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "app/ui/OptionalPanels.h"
#include "framework/connector/KestrelConector.h"
#include "framework/panels/UIPanelManager.h"
#include "sdk/i18n/I18n.h"

namespace tricklet {
namespace {

using Kestrel::UIPanelManager;

void ClickThrough(const std::string& panelName) {
    AudioManager::PlayBtnClick();
    UIPanelManager::I().ShowPanel(panelName);
}

}  // namespace

TRICKLET_COMPONENT(MenuPanel);

void MenuPanel::Bind(Fields& f) {
    ScreenPanel::Bind(f);
    f("backBtn", backBtn)("topContent", topContent)("viewPort", viewPort)("tempCon", tempCon);
    f("viewContentCtrl", viewContentCtrl)("scrollRect", scrollRect)("maxHeight", maxHeight)("lineImg",
                                                                                            lineImg);
    f("musicBtn", musicBtn)("musicText", musicText)("musicAnimator", musicAnimator);
    f("soundBtn", soundBtn)("soundText", soundText)("soundAnimator", soundAnimator);
    f("shockBtn", shockBtn)("shockText", shockText)("shockAnimator", shockAnimator);
    f("dailyBtn", dailyBtn)("dailyText", dailyText)("redMark", redMark)("shopBtn", shopBtn)("shopText",
                                                                                            shopText);
    f("rateBtn", rateBtn)("rateText", rateText)("feedbackBtn", feedbackBtn)("feedbackText", feedbackText);
    f("shareBtn", shareBtn)("shareText", shareText)("questionBtn", questionBtn)("questionText", questionText);
    f("termBtn", termBtn)("termText", termText)("clauseBtn", clauseBtn)("clauseText", clauseText);
    f("lanBtn", lanBtn)("lanText", lanText)("cdkBtn", cdkBtn)("cdkText", cdkText);
    f.Handler("LanBtnClick", [] { ClickThrough("LanPanel"); });
}

void MenuPanel::Initialized() {
    // UpdatePanel sets neither of these two buttons, so what is done to them here lasts. FitList
    // does not count them among the entries either.
    lanBtn->SetActive(false);
    cdkBtn->GetNode().SetParent(tempCon);
    ConnectSwitches();
    ConnectEntries();
}

// Each handler changes its setting before UpdateSetAnimator, which reads the settings back from
// AudioManager; in the other order the switch would keep its old position.
void MenuPanel::ConnectSwitches() {
    musicBtn->onClick.Connect(this, [this] {
        AudioManager::UpdateBg();
        AudioManager::PlayBtnClick();
        UpdateSetAnimator();
    });
    soundBtn->onClick.Connect(this, [this] {
        AudioManager::UpdateSoundEffect();
        AudioManager::PlayBtnClick();  // afterwards, so it is heard when sound comes on
        UpdateSetAnimator();
    });
    shockBtn->onClick.Connect(this, [this] {
        AudioManager::PlayBtnClick();
        AudioManager::UpdateShock();
        UpdateSetAnimator();
    });
}

void MenuPanel::ConnectEntries() {
    dailyBtn->onClick.Connect(this, [] { ClickThrough("CheckInPanel"); });
    shopBtn->onClick.Connect(this, [] { ClickThrough("ShopAdPanel"); });
    rateBtn->onClick.Connect(this, [] {
        AudioManager::PlayBtnClick();
        SDKManager::Rate("0");
    });
    feedbackBtn->onClick.Connect(this, [] {
        AudioManager::PlayBtnClick();
        SDKManager::FeedBack();
    });
    shareBtn->onClick.Connect(this, [] {
        AudioManager::PlayBtnClick();
        SDKManager::Share();
    });
    // Unlike the entries above, this one and the two below go straight to their target without
    // playing the click sound here.
    questionBtn->onClick.Connect(this, [] { UIPanelManager::I().ShowPanel("QuestionnairePanel"); });
    termBtn->onClick.Connect(this, SDKManager::TermsOfServer);
    clauseBtn->onClick.Connect(this, SDKManager::PrivacyClause);
}

void MenuPanel::InitLayout() {
    ScreenPanel::InitLayout();
    FitToSafeArea(topContent, viewPort);
}

void MenuPanel::Show(const Kestrel::Args& para) {
    // Arguments without a callback in first place clear the stored one, while empty arguments keep
    // the one from an earlier show.
    if (!para.IsEmpty()) hideCallBack = para.Find<Callback<>>(0).value_or(Callback<>());
    ScreenPanel::Show(para);
}

void MenuPanel::Invoke(int id, const Kestrel::Args&) {
    if (id != kRefreshQuestionnaire) return;
    // FitList must follow, as one entry more or less changes the height and may decide whether the
    // line shows. Unlike UpdatePanel, this leaves the scroll position alone.
    questionBtn->SetActive(QuestionnaireManager::I().MenuEnable());
    FitList();
}

void MenuPanel::UpdatePanel() {
    ScreenPanel::UpdatePanel();
    const OnlineParamManager& switches = OnlineParamManager::I();
    // These two entries open panels, so the switch alone is not enough: when it is on but the
    // panel does not exist, the entry stays hidden.
    dailyBtn->SetActive(switches.Enable(ESettingMenu::CheckIn) && PanelExists("CheckInPanel"));
    shopBtn->SetActive(switches.Enable(ESettingMenu::Store) && PanelExists("ShopAdPanel"));
    rateBtn->SetActive(switches.Enable(ESettingMenu::Rate));
    feedbackBtn->SetActive(switches.Enable(ESettingMenu::FeedBack));
    shareBtn->SetActive(switches.Enable(ESettingMenu::Share));
    clauseBtn->SetActive(switches.Enable(ESettingMenu::PrivacyPolicy));
    termBtn->SetActive(switches.Enable(ESettingMenu::TermsOfService));
    questionBtn->SetActive(QuestionnaireManager::I().MenuEnable());

    FitList();
    scrollRect->ScrollToTop();
    UpdateSetAnimator();
    // The mark is set from the present state first, because RegisterRedMark only connects the
    // listener. It also drops this panel's earlier listener, so repeated updates do not add up to
    // several calls.
    UpdateRedMark(ICheckInManager::I().CanShowRedMark());
    ICheckInManager::I().RegisterRedMark({this, &MenuPanel::UpdateRedMark});
}

void MenuPanel::FitList() {
    const std::array entries{dailyBtn, shopBtn,     rateBtn, feedbackBtn,
                             shareBtn, questionBtn, termBtn, clauseBtn};
    lineImg->SetActive(std::ranges::any_of(entries, [](Ref<Button> entry) { return entry->IsActiveSelf(); }));
    const float height = viewContentCtrl->RepaireWidthHeightWithActive().y;
    // Despite its name, maxHeight is a lower bound: with 900, a list measured at 640 becomes 900
    // and one of 1200 stays 1200. The rebuild comes last so that the layout uses the new height.
    viewContentCtrl->GetNode().SetHeight(std::max(height, maxHeight));
    viewContentCtrl->ForceRebuildLayout();
}

void MenuPanel::UpdateSetAnimator() {
    musicAnimator->SetBool("Open", AudioManager::CanMusic());
    soundAnimator->SetBool("Open", AudioManager::CanSound());
    shockAnimator->SetBool("Open", AudioManager::CanShock());
}

void MenuPanel::UpdateText() {
    SetTitle(GameText("menu_title"));
    musicText->SetText(GameText("menu_music"));
    soundText->SetText(GameText("menu_sound"));
    shockText->SetText(GameText("menu_shock"));
    dailyText->SetText(GameText("menu_daily"));
    shopText->SetText(GameText("menu_shop"));
    rateText->SetText(GameText("menu_rate"));
    feedbackText->SetText(GameText("menu_feedback"));
    shareText->SetText(GameText("menu_share"));
    termText->SetText(GameText("menu_term"));
    clauseText->SetText(GameText("menu_clause"));
    // This label comes from the SDK's own texts, not from GameText like the others.
    questionText->SetText(HostSDK::I18n::GetText("Investment_button"));
}

void MenuPanel::Dismiss() {
    AudioManager::PlayBtnClick();
    Close();
}

void MenuPanel::OnHide() {
    ScreenPanel::OnHide();
    // The callback runs while the red mark listener is still connected. The next UpdatePanel
    // registers that listener again.
    hideCallBack();
    ICheckInManager::I().UnRegisterRedMark(this);
}

}  // namespace tricklet
