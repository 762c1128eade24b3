/*
 * Offers a video as the short way into a locked mode, with a gauge for the long way. Show stores
 * the mode before anything else, and the texts, the gauge, the offer and the unlocking all depend
 * on it. When the offer calls back, Unlock opens the mode, has the main panel refresh the matching
 * tab and closes the popup.
 */
#include "app/MainSubType.h"
#include "app/analytics/EventManager.h"
#include "app/services/VideoOffer.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "framework/panels/UIPanelManager.h"
#include "level/panels/ColumnPopup.h"
#include "level/panels/GetTipBtn.h"
#include "sdk/i18n/I18n.h"
#include "themes/ThemeManager.h"
#include "themes/panels/ThemeLogo.h"
#include "themes/panels/UnlockGauge.h"

namespace tricklet {
namespace {

using HostSDK::I18n;

/// Presents a locked mode that has a tab of its own, and opens it at once for a video. Shown with
/// [LevelType].
class DetectiveGuidePanel : public ColumnPopup {
    Ref<ThemeLogo> detailImg;
    Ref<Text> detailText;
    Ref<UnlockGauge> slider;
    Ref<Button> okBtn;
    Ref<GetTipBtn> adBtn;
    LevelType curLevelType = LevelType::detective;

    void Bind(Fields& f) override {
        ColumnPopup::Bind(f);
        f("detailImg", detailImg)("detailText", detailText)("slider", slider)("_GetOkBtn", okBtn)("adBtn",
                                                                                                  adBtn);
    }

    void Initialized() override {
        okBtn->onClick.Connect(this, &DetectiveGuidePanel::Dismiss);
        // The offer is made at the tap and not here, since its name depends on the mode of the
        // current showing.
        adBtn->Get<Button>()->onClick.Connect(this, [this] {
            Offer().Watch({this, &DetectiveGuidePanel::Unlock});
        });
    }

    void Show(const Kestrel::Args& para) override {
        // Stored ahead of the base class's Show, so that the texts are never chosen for the mode
        // of an earlier showing.
        curLevelType = para.Get<LevelType>(0);
        detailImg->Show(curLevelType);
        adBtn->InitStyle();
        ColumnPopup::Show(para);
        Offer().ReportShown();
    }

    void UpdateText() override {
        // Only two sets of words exist: spotwise has its own, and any other type gets the
        // detective's.
        SetTitle(ThemeOf(IsFindMode() ? LevelType::spotwise : LevelType::detective).title.Get());
        detailText->SetText(I18n::GetText(IsFindMode() ? "Theme_guide_find" : "Theme_guide_detective"));
        const ThemeConfig* theme = ThemeManager::I().GetThemeItemWithName(NameOf(curLevelType));
        // What is still to be done, never below zero: a limit of 20 with progress 15 gives 5, and
        // with progress 25 gives 0. Without a config it is 0 as well, and the gauge, given null,
        // hides itself.
        const int missing = theme ? std::max(theme->limitValue - theme->Progress(), 0) : 0;
        slider->Show(theme, I18n::GetFormattedText("Theme_limitWIthLv", missing));
        FitCard();
    }

    void OnHide() override {
        ColumnPopup::OnHide();
        adBtn->OnHide();
    }

    void Unlock() {
        // The mode is opened before the tab is refreshed, so that the refresh comes after the
        // change.
        ThemeManager::I().ThemeLevelOpen(curLevelType);
        const MainSubType tab = IsFindMode() ? MainSubType::spotwise : MainSubType::extension;
        Kestrel::UIPanelManager::I().Notification("MainPanel", MainNotice::RefreshTab, {tab, true});
        if (curLevelType == LevelType::detective) EventManager::DetectiveADUnlock();
        Close();
    }

    bool IsFindMode() const { return curLevelType == LevelType::spotwise; }
    // Made anew for each use, yet the report in Show and the video at the tap carry the same name,
    // as both derive it from curLevelType.
    VideoOffer Offer() const { return {fmt::format("ad_{}_unlock", NameOf(curLevelType))}; }
};

}  // namespace

TRICKLET_COMPONENT(DetectiveGuidePanel);

}  // namespace tricklet
