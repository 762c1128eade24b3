/*
 * Invites the player to a survey and opens its page in the current language. Show stores the
 * callback before the base class shows the panel, and OnHide runs it whether the player accepted
 * or refused, so the flow that was waiting goes on.
 */
#include "app/prompts/QuestionnaireManager.h"
#include "app/services/SDKManager.h"
#include "engine/ui/Button.h"
#include "framework/panels/StockPanels.h"
#include "framework/widgets/TextBlend.h"
#include "sdk/i18n/I18n.h"

namespace tricklet {

/// The invitation to the survey. Shown with a `Callback<>` for when it has gone, or with nothing.
class QuestionnairePanel : public Kestrel::PopupPanel {
    /// The card's height without its description.
    static constexpr float OFF_HEIGHT = 800;

    Ref<Button> GetOkBtn, clostBtn;
    Ref<Kestrel::TextBlend> detailText;
    Callback<> closeCall;

    void Bind(Fields& f) override {
        PopupPanel::Bind(f);
        f("GetOkBtn", GetOkBtn)("clostBtn", clostBtn)("detailText", detailText);
    }
    void Initialized() override { GetOkBtn->onClick.Connect(this, &QuestionnairePanel::OkBtnClick); }
    void Show(const Kestrel::Args& para) override {
        // Replaced at each showing, so a callback from an earlier one cannot run again.
        closeCall = para.Find<Callback<>>(0).value_or(nullptr);
        PopupPanel::Show(para);
    }
    void UpdateText() override {
        SetTitle(HostSDK::I18n::GetText("Investment_title"));
        detailText->SetText(HostSDK::I18n::GetText("Investment_describe"));
        detailText->SetLayout(Kestrel::Axis::Vertical);
        // Measured only after the text and layout are set: a description 250 high gives a card of
        // 1050.
        TweenTarget->SetHeight(detailText->Size().y + OFF_HEIGHT);
    }
    void OnHide() override {
        PopupPanel::OnHide();
        closeCall();
    }

    void OkBtnClick() {
        QuestionnaireManager& survey = QuestionnaireManager::I();
        // With no link the campaign is not marked as opened, so it can be offered again.
        if (const std::string link = survey.GetUrlByCurLan().value_or(""); !link.empty()) {
            SDKManager::OpenLink(link);
            survey.OpenQuestionnaire();
        }
        Close();
    }
};
TRICKLET_COMPONENT(QuestionnairePanel);

}  // namespace tricklet
