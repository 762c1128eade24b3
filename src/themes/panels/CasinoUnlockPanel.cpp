/*
 * Leads from the announcement straight into the casino theme. The button closes the popup, enters
 * the theme by its name and then hides the play panel, so the level underneath does not stay on
 * screen.
 */
#include "engine/ui/Button.h"
#include "framework/panels/UIPanelManager.h"
#include "level/panels/ColumnPopup.h"
#include "sdk/i18n/I18n.h"
#include "themes/ThemeManager.h"

namespace tricklet {
namespace {

/// Announces the casino theme. Nothing shows it while that theme has no levels.
class CasinoUnlockPanel : public ColumnPopup {
    Ref<Button> okBtn;

    void Bind(Fields& f) override {
        ColumnPopup::Bind(f);
        f("okBtn", okBtn);
    }

    void Initialized() override { okBtn->onClick.Connect(this, &CasinoUnlockPanel::OkBtnClick); }
    bool Escape() override { return false; }

    void UpdateText() override {
        SetTitle(HostSDK::I18n::GetText("Theme_title_casino"));
        // Comes after the title, so that the card is fitted to the text it now has.
        FitCard();
    }

    void OkBtnClick() {
        Close(true);
        ThemeManager::I().ThemeEnter(NameOf(LevelType::casino));
        Kestrel::UIPanelManager::I().HidePanel("PlayPanel");
    }
};

}  // namespace

TRICKLET_COMPONENT(CasinoUnlockPanel);

}  // namespace tricklet
