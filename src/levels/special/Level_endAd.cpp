/*
 * Closes the play order with a plain message, and replaces it with a scrolling list of game cards
 * once a configuration arrives that is open and names games. `Start` wires the buttons and sends
 * the first request; `OnUpdate` and button presses send more through `InitADConfig` while the
 * shared retry count lasts. The answer comes to `ShowAdList`, which ends the retries and, if there
 * is something to show, swaps the contents and builds the cards.
 */
#include "app/config/ConfigManager.h"
#include "app/services/SDKManager.h"
#include "app/services/promotion/AdOption.h"
#include "app/text/LanguageManager.h"
#include "app/ui/UIManager.h"
#include "engine/Time.h"
#include "engine/assets/Template.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "level/panels/PlayPanelIds.h"
#include "levels/special/EndScreen.h"

namespace tricklet {

/// The end screen that closes every play order. It turns into a list of other games when the remote
/// configuration names any; their pictures are kept in `AdPictures`.
class Level_endAd : public EndScreen {
    static constexpr float kRetrySeconds = 3;
    /// With no question, the play area reaches this far up into the top bar.
    static constexpr float kTopOverlap = 20;
    /// What the list and its message leave of the canvas's width.
    static constexpr float kListMargins = 64, kMessageMargins = 360;

    /// Further requests for the configuration, over the whole run of the game.
    struct Retries {
        // An answer sets this to 0, which holds for later visits to this screen too: they send
        // just the request from `Start`.
        int left = 6;
    };

    Ref<Button> urgeBtn, urgeSinBtn, norUrgeBtn, makeBtn, norMakeBtn;
    Ref<Node> norContentObj, adContentObj, topContent, guideTextRect;
    Ref<Text> norGuideT;
    Ref<ScrollView> listScroll;
    Template optionObj;

    float sinceRequest = 0;

    void Bind(Fields& f) override {
        f("norContentObj", norContentObj)("norGuideT", norGuideT);
        f("norUrgeBtn", norUrgeBtn)("norMakeBtn", norMakeBtn);
        f("adContentObj", adContentObj)("topContent", topContent)("guideTextRect", guideTextRect);
        f("urgeBtn", urgeBtn)("urgeSinBtn", urgeSinBtn)("makeBtn", makeBtn);
        f("listScroll", listScroll)("optionObj", optionObj);
        // One past the last level.
        f.State("currentLevel", currentLevel);
    }
    void Show() override {
        GetNode().Stretch();
        SetScale(1);
        NotifyPlayPanel(PlayNotice::LayOut, {-kTopOverlap});
        InitLayout();
    }
    void Init() override {
        mask = false;
        ShowContent(false);
        for (const Ref<Button> unused : {norMakeBtn, makeBtn, urgeBtn}) unused->SetActive(false);
    }
    void Start() override {
        for (const Ref<Button> button : {urgeBtn, urgeSinBtn, norUrgeBtn}) {
            button->onClick.Connect(this, &Level_endAd::ResultBtnClick);
        }
        for (const Ref<Button> button : {makeBtn, norMakeBtn}) {
            button->onClick.Connect(this, &Level_endAd::MakeBtnClick);
        }
        norGuideT->SetAlignment(LanguageManager::I().IsArabic() ? Align::Right : Align::Left);
        FitColumn(norContentObj);
        RequestConfig();
    }
    void OnUpdate() override {
        EndScreen::OnUpdate();
        if (Shared<Retries>().left <= 0) return;
        sinceRequest += Time::kStep;
        // With a full count, no answer and no presses, the six retries go out 3 s apart, the last
        // after about 18 s.
        if (sinceRequest >= kRetrySeconds) InitADConfig();
    }
    void ResultBtnClick() override {
        InitADConfig();
        EndScreen::ResultBtnClick();
    }
    void MakeBtnClick() override {
        InitADConfig();
        EndScreen::MakeBtnClick();
    }

    void RequestConfig() {
        // The listener goes in before the request, so that an answer given at once is not missed.
        ConfigManager::I().InitAdConfigCall({this, &Level_endAd::ShowAdList});
        ConfigManager::I().InitAdConfig();
    }
    // Sends one retry if any is left and starts the wait afresh, so a button press uses up one of
    // the same six and puts the next timed one off by 3 s. The request from `Start` does not pass
    // through here and is not counted.
    void InitADConfig() {
        sinceRequest = 0;
        int& retriesLeft = Shared<Retries>().left;
        if (retriesLeft == 0) return;
        --retriesLeft;
        RequestConfig();
    }
    void ShowContent(bool list) {
        norContentObj->SetActive(!list);
        adContentObj->SetActive(list);
    }
    void ShowAdList(const AdInfoConfig& config) {
        // Comes before the check below, so that an answer that is closed or empty also ends the
        // retries; the plain message then stays up.
        Shared<Retries>().left = 0;
        if (!config.isOpen || config.AdInfos.empty()) return;
        ShowContent(true);
        SDKManager::AdJustLevelEndAdShow("广告列表展开");

        const float canvasWidth = UIManager::I().CanvasSize().x;
        // On a canvas 1080 wide, the list gets 1016 and the message 720.
        topContent->SetWidth(canvasWidth - kListMargins);
        guideTextRect->SetWidth(canvasWidth - kMessageMargins);
        const Ref<Node> list = topContent->Parent();
        for (int i = 0; i < std::ssize(config.AdInfos); ++i) {
            const Ref<AdOption> card = optionObj.Instantiate<AdOption>();
            card->GetNode().SetParent(list, Keep::LocalPose);
            card->Init(AdData::For(config.AdInfos[i], i, canvasWidth, LanguageManager::I().CurrentLan()));
        }
        // At least as high as its parent: in a parent of 800, cards that need 500 give 800 and
        // cards that need 1200 give 1200. The cards must be in the list by now to be measured.
        list->SetHeight(std::max(Layouts::PreferredHeight(*list), list->Parent()->Size().y));
        Layouts::Rebuild(list);
        listScroll->ScrollToTop();
    }
};
TRICKLET_COMPONENT(Level_endAd);

}  // namespace tricklet
