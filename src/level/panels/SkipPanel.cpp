#include "level/panels/SkipPanel.h"

#include "app/audio/AudioManager.h"
#include "app/plugins/Shop.h"
#include "app/plugins/Themes.h"
#include "app/progress/ProfitManager.h"
#include "app/text/LanguageManager.h"
#include "app/ui/OptionalPanels.h"
#include "engine/ui/Button.h"
#include "framework/panels/UIPanelManager.h"
#include "level/LevelManager.h"
#include "level/panels/GetTipBtn.h"

namespace tricklet {
namespace {

constexpr int kPrice = 2;

}  // namespace

TRICKLET_COMPONENT(SkipPanel);

SkipPanel::SkipPanel() : TipPopup({"ad_skip", "skprew"}, "skpask", "skplft") {}

void SkipPanel::Bind(Fields& f) {
    TipPopup::Bind(f);
    f("_SkipBtn", skipBtn_)("_GetKeyBtnSingle", getKeyBtn_)("GetTipBtnSingle", getTipBtn);
    f("_ShopBtn", shopBtn_)("redMark", redMark_);
    f.State("_GetKeyBtn", getKeyBtn_);
}

void SkipPanel::Initialized() {
    skipBtn_->onClick.Connect(this, &SkipPanel::SkipBtnClick);
    getKeyBtn_->onClick.Connect(this, &SkipPanel::KeyBtnClick);
    shopBtn_->onClick.Connect(this, &SkipPanel::ShopBtnClick);
    shopBtn_->SetActive(PanelExists("ShopAdPanel"));
    ICheckInManager::I().RegisterRedMark({this, [this](bool shown) { redMark_->SetActive(shown); }});
}

void SkipPanel::UpdateText() { SetTitle(GameText("skip_title")); }

void SkipPanel::UpdatePanel() {
    ColumnPopup::UpdatePanel();

    const bool affordable = ProfitManager::I().Tips() >= kPrice;
    skipBtn_->SetActive(affordable);
    getKeyBtn_->SetActive(!affordable);
    if (!affordable) {
        getTipBtn->InitStyle();
        offer.ReportShown();
    }
    FitCard();
}

void SkipPanel::SkipBtnClick() {
    AudioManager::PlayBtnClick();
    LevelManager& levels = LevelManager::I();
    const bool leadsOn = levels.HasNextLevel();
    levels.LevelCompleted(true);
    levels.LoadNextLevel({this, [leadsOn] {
                              if (leadsOn) ChangeTips(-kPrice, "skip");
                              IThemeManager::I().CheckNextIsTheme();
                          }});
    Served();
    Close();
}

void SkipPanel::ShopBtnClick() {
    AudioManager::PlayBtnClick();
    Kestrel::UIPanelManager::I().ShowPanel("ShopAdPanel");
}

void SkipPanel::KeyBtnClick() {
    AudioManager::PlayBtnClick();
    AskForVideo();
}

}  // namespace tricklet
