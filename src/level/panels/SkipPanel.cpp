#include "level/panels/SkipPanel.h"

#include "app/audio/AudioManager.h"
#include "app/plugins/Themes.h"
#include "app/progress/ProfitManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "engine/ui/Button.h"
#include "level/LevelManager.h"
#include "level/panels/GetTipBtn.h"

namespace tricklet {
namespace {

constexpr int kPrice = 2;
constexpr int kRefresh = 1;
const TipOffer kOffer{"ad_skip", "skprew"};
constexpr const char* kAskedToken = "skpask";
constexpr const char* kLeftToken = "skplft";

}  // namespace

TRICKLET_COMPONENT(SkipPanel);

void SkipPanel::Bind(Fields& f) {
    ColumnPopup::Bind(f);
    f("_SkipBtn", skipBtn_)("_GetKeyBtnSingle", getKeyBtn_)("GetTipBtnSingle", getTipBtn_);
    f.State("_GetKeyBtn", getKeyBtn_);
}

void SkipPanel::Initialized() {
    skipBtn_->onClick.Connect(this, &SkipPanel::SkipBtnClick);
    getKeyBtn_->onClick.Connect(this, &SkipPanel::KeyBtnClick);
}

void SkipPanel::Show(const Kestrel::Args& para) {
    askedForVideo_ = skipped_ = false;
    ColumnPopup::Show(para);
}

void SkipPanel::Invoke(int id, const Kestrel::Args&) {
    if (id == kRefresh && IsActive()) UpdatePanel();
}

void SkipPanel::UpdateText() { SetTitle(GameText("skip_title")); }

void SkipPanel::UpdatePanel() {
    ColumnPopup::UpdatePanel();
    const bool affordable = ProfitManager::I().Tips() >= kPrice;
    skipBtn_->SetActive(affordable);
    getKeyBtn_->SetActive(!affordable);
    if (!affordable) {
        getTipBtn_->InitStyle();
        kOffer.ReportShown();
    }
    FitCard();
}

void SkipPanel::OnHide() {
    ColumnPopup::OnHide();
    if (askedForVideo_ && !skipped_) SDKManager::AdjustEvent(kLeftToken);
    getTipBtn_->OnHide();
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
    skipped_ = true;
    Close();
}

void SkipPanel::KeyBtnClick() {
    AudioManager::PlayBtnClick();
    if (!std::exchange(askedForVideo_, true)) SDKManager::AdjustEvent(kAskedToken);
    kOffer.Take({this, [this] { Invoke(kRefresh, {}); }});
}

}  // namespace tricklet
