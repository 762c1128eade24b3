#include "level/panels/HelpPanel.h"

#include "app/progress/ProfitManager.h"
#include "app/progress/UserDataManager.h"
#include "app/text/LanguageManager.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/connector/KestrelConector.h"
#include "framework/connector/Kestrel_Const.h"
#include "level/LevelManager.h"
#include "level/help/LevelHelpManager.h"
#include "level/panels/Festival_Help.h"
#include "level/panels/GetTipBtn.h"
#include "level/panels/PlayPanelIds.h"

namespace tricklet {
namespace {

const std::string& LevelName() { return LevelManager::I().CurrentLevelName(); }
int PaidSteps() { return UserDataManager::I().GetLvTipsStatus(LevelName()); }
bool CanPay() { return ProfitManager::I().Tips() > 0; }

void BuyStep() {
    if (!CanPay()) return;
    ChangeTips(-1, "tips");
    UserDataManager::I().UpdateLvTipStatus(LevelName(), std::max(PaidSteps(), 0) + 1);
}

void ReportHint() {
    Kestrel::KestrelConector::I().SendMessage(Kestrel::Kestrel_Const::TIP_REPORT, {LevelName()});
}

}  // namespace

TRICKLET_COMPONENT(HelpPanel);

HelpPanel::HelpPanel() : TipPopup({"ad_help", "tiprew"}, "tipask", "tiplft") {}

void HelpPanel::Bind(Fields& f) {
    TipPopup::Bind(f);
    f("midLayout", page_)("festival_Help", steps_)("_GuideText", guideText_);
    f("_GetKeyBtn", getKeyBtn_)("GetTipBtn", getTipBtn)("reportBtn", reportBtn_);
}

void HelpPanel::Initialized() {
    getKeyBtn_->onClick.Connect(this, &HelpPanel::KeyBtnClick);
    reportBtn_->onClick.Connect(this, ReportHint);
    steps_->getKeyBtn->onClick.Connect(this, &HelpPanel::KeyBtnClick);
    steps_->showNextBtn->onClick.Connect(this, &HelpPanel::TipsShowNextClick);
    steps_->reportBtn->onClick.Connect(this, ReportHint);
}

void HelpPanel::Show(const Kestrel::Args& para) {
    videoPaid_ = false;
    TipPopup::Show(para);
}

void HelpPanel::UpdateText() { SetTitle(GameText("tip_title")); }

void HelpPanel::UpdatePanel() {
    ColumnPopup::UpdatePanel();
    const LevelInfo& info = LanguageManager::I().GetLevelGuideWithLevel(LevelName());
    if (info.guides.empty()) return Close();
    if (PaidSteps() <= 0) BuyStep();

    const bool single = info.guides.size() == 1;
    page_->SetActive(single);
    steps_->SetActive(!single);
    if (single) {
        SingleTipShow(info, PaidSteps() > 0);
    } else {
        const Insets padding = column->Get<LayoutGroup>()->Padding();
        steps_->Build(MaxCardHeight() - padding.top - padding.bottom, info, PaidSteps(), CanPay());
    }
    if (PaidSteps() < std::ssize(info.guides) && !CanPay()) offer.ReportShown();
    FitCard();
}

void HelpPanel::SingleTipShow(const LevelInfo& info, bool paid) {
    // Until it is paid for, the page holds only the video button.
    guideText_->SetText(paid ? info.guide : "");
    guideText_->SetActive(paid && !info.guide.empty());
    getKeyBtn_->SetActive(!paid);
    reportBtn_->SetActive(paid);
    if (!paid) return getTipBtn->InitStyle();

    levelHelp_ = LevelHelpManager::I().GetLevelHelp(LevelName());
    if (levelHelp_) {
        levelHelp_->InParent(page_);
        levelHelp_->GetWH(1);
        reportBtn_->BringToFront();
    }
}

void HelpPanel::TipsShowNextClick() {
    BuyStep();
    Refresh();
}

void HelpPanel::KeyBtnClick() {
    AskForVideo({this, [this] {
                     Served();
                     videoPaid_ = true;
                 }});
}

void HelpPanel::OnHide() {
    TipPopup::OnHide();
    steps_->OnHide();
    if (const Ref<LevelHelp> view = std::exchange(levelHelp_, {})) view->Hide();
    if (videoPaid_) NotifyPlayPanel(PlayNotice::WithdrawBubble);
}

}  // namespace tricklet
