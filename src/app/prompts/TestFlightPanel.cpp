/*
 * Shows the invitation, sizes its card to the translated text and sends the player to the
 * campaign's link. The link is read from TestFlightManager when the button is tapped, and the same
 * tap ends the campaign there. Showing the panel and following the link each send an analytics
 * event.
 */
#include "app/prompts/TestFlightManager.h"
#include "app/services/SDKManager.h"
#include "engine/ui/Button.h"
#include "framework/panels/StockPanels.h"
#include "framework/widgets/TextBlend.h"
#include "sdk/i18n/I18n.h"

namespace tricklet {

/// The invitation to the beta test.
class TestFlightPanel : public Kestrel::PopupPanel {
    /// The card's height without its description.
    static constexpr float OFF_HEIGHT = 600;

    Ref<Button> okBtn, closeBtn;
    Ref<Kestrel::TextBlend> detailText;

    void Bind(Fields& f) override {
        PopupPanel::Bind(f);
        f("okBtn", okBtn)("closeBtn", closeBtn)("detailText", detailText);
    }
    void Initialized() override { okBtn->onClick.Connect(this, &TestFlightPanel::OkBtnClick); }
    void UpdatePanel() override {
        PopupPanel::UpdatePanel();
        SDKManager::OnEventPX_Array({{"event_name", "popup_window"}, {"popup_id", "testflight"}});
    }
    void UpdateText() override {
        SetTitle(HostSDK::I18n::GetText("Betatest_title_invite"));
        detailText->SetText(HostSDK::I18n::GetText("Betatest_text_invite"));
        detailText->SetLayout(Kestrel::Axis::Vertical);
        // The text must be set before it is measured here: a description 240 units high gives a
        // card of 840.
        TweenTarget->SetHeight(detailText->Size().y + OFF_HEIGHT);
    }
    void Dismiss() override { Close(true); }

    void OkBtnClick() {
        const auto& campaign = TestFlightManager::I().Config();
        // Without a link the tap does nothing: the panel stays open, and the campaign is neither
        // marked as clicked nor reported.
        if (!campaign || campaign->url.empty()) return;
        Dismiss();
        SDKManager::OpenLink(campaign->url);
        TestFlightManager::I().TestFlightClick();
        SDKManager::OnEventPX_Array({{"event_name", "button_click"}, {"button_id", "goto_testflight"}});
    }
};
TRICKLET_COMPONENT(TestFlightPanel);

}  // namespace tricklet
