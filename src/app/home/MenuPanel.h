#pragma once

#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/panels/StockPanels.h"
#include "framework/widgets/LayoutControllers.h"

namespace tricklet {

/// The settings: three switches, then the entries that the native side has switched on. It may be shown
/// with a `Callback<>` to run whenever it has closed.
class MenuPanel : public Kestrel::ScreenPanel {
public:
    /// The one notification: the questionnaire's entry may have come or gone.
    static constexpr int kRefreshQuestionnaire = 1;

    void Bind(Fields& f) override;
    void Initialized() override;
    void InitLayout() override;
    void Show(const Kestrel::Args& para) override;
    void Invoke(int id, const Kestrel::Args& objs) override;

    void UpdateRedMark(bool shown) { redMark->SetActive(shown); }
    /// Puts the switches where the settings are.
    void UpdateSetAnimator();

private:
    void UpdatePanel() override;
    void UpdateText() override;
    void OnHide() override;
    void Dismiss() override;

    void ConnectSwitches();
    void ConnectEntries();
    void FitList();

    Ref<Button> backBtn, lanBtn, cdkBtn, musicBtn, soundBtn, shockBtn;
    Ref<Button> dailyBtn, shopBtn, rateBtn, feedbackBtn, shareBtn, questionBtn, termBtn, clauseBtn;
    Ref<Text> lanText, cdkText, musicText, soundText, shockText;
    Ref<Text> dailyText, shopText, rateText, feedbackText, shareText, questionText, termText, clauseText;
    Ref<Animator> musicAnimator, soundAnimator, shockAnimator;
    Ref<Node> topContent, viewPort, tempCon, lineImg, redMark;
    Ref<Kestrel::VerticalLayoutController> viewContentCtrl;
    Ref<ScrollView> scrollRect;
    /// The height to which a shorter list is stretched.
    float maxHeight = 0;

    Callback<> hideCallBack;
};

}  // namespace tricklet
