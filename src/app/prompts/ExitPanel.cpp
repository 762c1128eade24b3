/*
 * Shows a confirmation with two buttons: one leaves through SDKManager::ReturnHome, the other
 * dismisses the pop-up. The buttons are connected at initialisation, while pictures and text are
 * set again by the update methods.
 */
#include "app/audio/AudioManager.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "engine/draw/Image.h"
#include "engine/ui/Button.h"
#include "level/help/HelperManager.h"
#include "level/panels/ColumnPopup.h"

namespace tricklet {

/// Asks before the back key ends the game.
class ExitPanel : public ColumnPopup {
    Ref<Button> okBtn, cancleBtn;
    std::vector<Ref<Image>> imgs;

    void Bind(Fields& f) override {
        ColumnPopup::Bind(f);
        f("okBtn", okBtn)("cancleBtn", cancleBtn)("imgs", imgs);
    }
    void Initialized() override {
        cancleBtn->onClick.Connect(this, &ExitPanel::Dismiss);
        // The pop-up does not close itself here; leaving is up to ReturnHome.
        okBtn->onClick.Connect(this, [] {
            AudioManager::PlayBtnClick();
            SDKManager::ReturnHome();
        });
    }
    void UpdatePanel() override {
        ColumnPopup::UpdatePanel();
        HelperManager::I().Dress(imgs, SpriteSet::Button);
    }
    void UpdateText() override {
        SetTitle(GameText("exit_title"));
        FitCard();
    }
    // The back key goes straight to Close, not through Dismiss as the cancel button does.
    bool Escape() override {
        Close();
        return true;
    }
};
TRICKLET_COMPONENT(ExitPanel);

}  // namespace tricklet
