/*
 * Shows one popup in two guises, depending on whether its theme is open. Show settles the type,
 * UpdatePanel works out `open` before the base class's update, and the texts and the button follow
 * that flag. For an open theme the button leads on into it; for a locked one it merely dismisses
 * the popup.
 */
#include "app/text/LanguageManager.h"
#include "app/util/Utils.h"
#include "engine/draw/Text.h"
#include "engine/ui/Button.h"
#include "level/panels/ColumnPopup.h"
#include "sdk/i18n/I18n.h"
#include "themes/ThemeManager.h"
#include "themes/panels/ThemeLogo.h"
#include "themes/panels/UnlockGauge.h"

namespace tricklet {
namespace {

/// Presents a theme of the list: how to open it, or that it has opened. Shown with its type or its name.
class ThemeGuidePanel : public ColumnPopup {
    Ref<ThemeLogo> logoImg;
    Ref<UnlockGauge> sliderRect;
    Ref<Button> okBtn;
    Ref<Text> openText;
    LevelType curLvType = LevelType::normal;
    // Worked out in UpdatePanel and not at the tap, so the button does what the words on the card
    // promised.
    bool open = false;

    void Bind(Fields& f) override {
        ColumnPopup::Bind(f);
        f("logoImg", logoImg)("sliderRect", sliderRect)("_GetOkBtn", okBtn)("openText", openText);
    }

    void Initialized() override { okBtn->onClick.Connect(this, &ThemeGuidePanel::OkBtnClick); }

    void Show(const Kestrel::Args& para) override {
        // A name is looked for first, and only without one is the argument read as a type. If the
        // result is normal there is no theme to present, and the popup closes without the base
        // class's Show.
        const auto name = para.Find<std::string>(0);
        curLvType = name ? Utils::ToLevelType(*name) : para.Get<LevelType>(0);
        if (curLvType == LevelType::normal) return Close();
        ColumnPopup::Show(para);
    }

    void UpdatePanel() override {
        ThemeManager& themes = ThemeManager::I();
        // Both must hold: a theme missing from the manager's list is presented as locked, whatever
        // its open state.
        open = themes.HasTheme(NameOf(curLvType)) && themes.GetThemeIsOpen(curLvType);
        if (open) themes.GuidePanelShow(NameOf(curLvType));
        logoImg->Show(curLvType);
        ColumnPopup::UpdatePanel();
    }

    void UpdateText() override {
        const ThemeInfo& theme = ThemeOf(curLvType);
        // A theme without a guide title of its own goes by its ordinary title.
        SetTitle((theme.guideTitle.key.empty() ? theme.title : theme.guideTitle).Get());
        openText->SetText(open ? GameText("xmas_levelBegin") : HostSDK::I18n::GetText("Theme_ikonw"));
        // The gauge hides itself if the theme has no config or no limit, which leaves the card
        // without a condition.
        sliderRect->ShowCondition(ThemeManager::I().GetThemeItemWithName(NameOf(curLvType)),
                                  GameText(open ? "theme_guide_unlock_sucess" : "theme_list_Guide_unlock"));
        FitCard();
    }

    void OkBtnClick() {
        Dismiss();
        if (!open) return;
        ThemeManager::I().ThemeLevelOpen(curLvType);
        ThemeManager::I().GotoTheme(curLvType);
    }
};

}  // namespace

TRICKLET_COMPONENT(ThemeGuidePanel);

}  // namespace tricklet
