/*
 * Shows the reward for a theme and pays it in Dismiss, which the button calls. RewNum looks the
 * amount up in the theme's config each time, so the figure on the card and the sum paid come from
 * one source.
 */
#include "app/text/LanguageManager.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "level/panels/ColumnPopup.h"
#include "level/panels/GetTipBtn.h"
#include "sdk/i18n/I18n.h"
#include "themes/ThemeManager.h"

namespace tricklet {
namespace {

/// Pays for a completed theme, however it is closed. Shown with [LevelType].
class ThemeRewardPanel : public ColumnPopup {
    Ref<Button> okBtn;
    Ref<Text> guideText, rewText;
    LevelType curLvType = LevelType::normal;

    void Bind(Fields& f) override {
        ColumnPopup::Bind(f);
        f("_GetOkBtn", okBtn)("guideText", guideText)("rewText", rewText);
    }

    void Initialized() override { okBtn->onClick.Connect(this, &ThemeRewardPanel::Dismiss); }

    void Show(const Kestrel::Args& para) override {
        curLvType = para.Get<LevelType>(0);
        ColumnPopup::Show(para);
    }

    void UpdateText() override {
        // A theme without winning words of its own gets the common ones.
        const ThemeText& own = ThemeOf(curLvType).winGuide;
        SetTitle(GameText("theme_reward_title"));
        guideText->SetText(own.key.empty() ? HostSDK::I18n::GetText("Theme_guide_common") : own.Get());
        rewText->SetText(fmt::format("x{}", RewNum()));
        FitCard();
    }

    void Dismiss() override {
        // With nothing to pay, the tips are left alone, but the theme's reward is still recorded
        // as dealt with below.
        if (RewNum() > 0) ChangeTips(RewNum(), "themeReward");
        ThemeManager::I().SetThemeReward(curLvType);
        Close();
    }

    int RewNum() const {
        const ThemeConfig* theme = ThemeManager::I().GetThemeItemWithName(NameOf(curLvType));
        // A theme that the manager does not list counts as 0: the card reads x0 and no tips change
        // hands.
        return theme ? theme->reward : 0;
    }
};

}  // namespace

TRICKLET_COMPONENT(ThemeRewardPanel);

}  // namespace tricklet
