/*
 * Asks the player for a star rating and hands the request to the native side. A click lights the
 * stars up to the one chosen, then either calls Rate or switches to the feedback view. ShowView
 * ends in UpdateText, which picks the wording for the view. The two panels differ in their extra
 * buttons and in where Leave takes the player.
 */
#include "app/audio/AudioManager.h"
#include "app/prompts/RequestPopup.h"
#include "app/services/SDKManager.h"
#include "app/text/LanguageManager.h"
#include "engine/draw/Image.h"
#include "engine/ui/Button.h"

namespace tricklet {

/// A row of stars. The last one asks for the store's rating; any other turns the pop-up to feedback.
class StarsPopup : public RequestPopup {
protected:
    void Bind(Fields& f) override {
        RequestPopup::Bind(f);
        f("starContent", starContent)("starBtns", starBtns)("oriCol", oriCol)("selCol", selCol);
    }
    void Initialized() override {
        for (int i = 0; i < std::ssize(starBtns); ++i) {
            starBtns[i]->onClick.Connect(this, [this, i] { StarBtnClick(i); });
        }
    }
    void UpdatePanel() override {
        LightStars(0);
        ShowView(View::Stars);
    }
    void UpdateText() override {
        // The view is not stored but read from starContent, so ShowView must switch that before it
        // calls this.
        const bool feedback = !starContent->IsActiveSelf();
        SetTitle(GameText(feedback ? "menu_feedback" : "rate_title"));
        GuideText->SetText(GameText(feedback ? "rate_feed_guide" : "rate_guide"));
        FitCard();
    }

    enum class View { Stars, Feedback };
    virtual void ShowView(View view) {
        starContent->SetActive(view == View::Stars);
        UpdateText();
    }
    void Rate() {
        RequestAndLeave([] { SDKManager::Rate("1"); });
    }

private:
    Ref<Node> starContent;
    std::vector<Ref<Button>> starBtns;
    Color oriCol, selCol;

    void LightStars(int count) {
        for (int i = 0; i < std::ssize(starBtns); ++i) {
            starBtns[i]->Get<Image>()->SetColor(i < count ? selCol : oriCol);
        }
    }
    void StarBtnClick(int index) {
        // Once a request is made, the stars stay as they are until the pop-up goes.
        if (IsLeaving()) return;
        AudioManager::PlayBtnClick();
        LightStars(index + 1);
        // With five stars, index 4 gives 5 and asks for the store rating; index 2 lights three and
        // turns to feedback.
        index + 1 == std::ssize(starBtns) ? Rate() : ShowView(View::Feedback);
    }
};

/// Follows the level "rate", and leads on to the win screen.
class RatePanel : public StarsPopup {
    Ref<Button> rateBtn;

    void Bind(Fields& f) override {
        StarsPopup::Bind(f);
        f("rateBtn", rateBtn).Handler("FeedBackBtnClick", [this] { Rate(); });
    }
    void Initialized() override {
        StarsPopup::Initialized();
        rateBtn->onClick.Connect(this, &RatePanel::RateBtnClick);
    }
    void UpdatePanel() override {
        StarsPopup::UpdatePanel();
        SDKManager::OnEventPX_Array({{"event_name", "popup_window"}, {"popup_id", "rate"}});
    }

    void RateBtnClick() {
        // RequestAndLeave would drop a second request, but without this test the click would still
        // be reported.
        if (IsLeaving()) return;
        SDKManager::OnEventPX_Array({{"event_name", "button_click"}, {"button_id", "rate"}});
        Rate();
    }
};
TRICKLET_COMPONENT(RatePanel);

/// For use anywhere: it offers the native feedback screen after a low rating, and only closes itself.
class RateDPanel : public StarsPopup {
    Ref<Button> feedBtn;
    Ref<Text> feedText;
    Ref<Node> lineImg;

    void Bind(Fields& f) override {
        StarsPopup::Bind(f);
        f("feedBtn", feedBtn)("feedText", feedText)("lineImg", lineImg);
    }
    void Initialized() override {
        StarsPopup::Initialized();
        feedBtn->onClick.Connect(this, [this] { RequestAndLeave([] { SDKManager::FeedBack(); }); });
    }
    void UpdateText() override {
        feedText->SetText(GameText("menu_feedback"));
        // Follows the width of the translated text, so it must come after SetText.
        lineImg->SetWidth(feedText->PreferredSize().x);
        StarsPopup::UpdateText();
    }
    void ShowView(View view) override {
        // Set before the base call, because that goes on to UpdateText and FitCard.
        feedBtn->SetActive(view == View::Feedback);
        StarsPopup::ShowView(view);
    }
    // Both the delayed leave and Dismiss come through here, so neither opens the win screen.
    void Leave() override { Close(); }
};
TRICKLET_COMPONENT(RateDPanel);

}  // namespace tricklet
