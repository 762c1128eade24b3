#pragma once

#include <vector>

#include "app/LevelType.h"
#include "app/MainSubType.h"
#include "engine/draw/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/LinearLayout.h"
#include "framework/panels/UIPanelBase.h"
#include "framework/widgets/TextBlend.h"

namespace tricklet {

/// The home screen: a header and a bar of tabs, in front of the current tab's own screen, which belongs
/// on the bottom layer. It is shown with [MainSubType], and commanded by `MainNotice`.
class MainPanel : public Kestrel::UIPanelBase {
public:
    void Bind(Fields& f) override;
    void Initialized() override;
    void InitLayout() override;
    void Show(const Kestrel::Args& para) override;
    void Invoke(int id, const Kestrel::Args& objs) override;
    bool Escape() override;

private:
    void UpdatePanel() override;
    void UpdateText() override;
    void OnHide() override;

    void ChangeSubPanel(MainSubType target);
    void ShowSubPanel();
    void HideSubPanel();
    /// Marks the current tab in the bar.
    void ChangeSubType();
    /// Leaves out the tabs that this build or this player does not have.
    void UpdateTabBar();
    void UpdateModeLogo(MainSubType tab);
    void UpdateRedMarks();
    void UpdateThemeRedMark();
    void UpdateTestFlightBtn(MainSubType tab);

    /// Opens the mode's tab, or explains how to unlock it.
    void ModeBtnClick(MainSubType tab, LevelType mode);
    void AdBtnClick();

    Ref<Node> topContent, botBg;
    Ref<Button> listBtn, themeBtn, detectiveBtn, swBtn, settingBtn, adBtn, tfBtn;
    Ref<Kestrel::TextBlend> listText, themText, detectiveText, swText;
    Ref<Node> listLogo, themeLogo;
    Ref<Image> detectiveLogo, swLogo;
    Ref<Node> adRedMark, themeRedMark, detectiveRedMark, tfRedMark, swRedMark;
    /// Detective open and locked, then Spotwise open and locked.
    std::vector<Sprite> toggleSps;
    Ref<HorizontalLayout> botLayoutGroup;

    /// The tab that the last show asked for, and the one on the screen.
    MainSubType tarSubType = MainSubType::none, curSubType = MainSubType::none;
};

}  // namespace tricklet
