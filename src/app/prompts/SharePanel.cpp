/*
 * Fills the share pop-up with its title and guide text and gives the player two buttons, one to
 * share and one for feedback. Both hand their native call to RequestAndLeave as a lambda, so
 * neither handler closes the panel itself.
 */
#include "app/config/AppSettings.h"
#include "app/prompts/RequestPopup.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "engine/ui/Button.h"

namespace tricklet {

/// Follows the level "share", and leads on to the win screen.
class SharePanel : public RequestPopup {
    Ref<Button> shareBtn;

    void Bind(Fields& f) override {
        RequestPopup::Bind(f);
        f("shareBtn", shareBtn);
        f.Handler("FeedBackBtnClick", [this] { RequestAndLeave([] { SDKManager::FeedBack(); }); });
    }
    void Initialized() override { shareBtn->onClick.Connect(this, &SharePanel::RateBtnClick); }
    void UpdateText() override {
        SetTitle(GameText("menu_share"));
        GuideText->SetText(LanguageManager::I().GetLevelGuide("level_info_share").winGuide);
        FitCard();
    }

    void RateBtnClick() {
        // The link is loaded when the lambda runs, not when the panel is bound.
        RequestAndLeave([] { SDKManager::ShareWithUrl(AppSettings::Load().shareLink); });
    }
};
TRICKLET_COMPONENT(SharePanel);

}  // namespace tricklet
