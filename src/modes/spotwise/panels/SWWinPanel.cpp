#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "framework/connector/Kestrel_Const.h"
#include "framework/panels/UIPanelManager.h"
#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWConector.h"
#include "modes/spotwise/SWDataManager.h"
#include "modes/spotwise/SWLanguageManager.h"
#include "modes/spotwise/SWMessageManager.h"
#include "modes/spotwise/panels/SWPlayPanel.h"
#include "modes/spotwise/panels/SWPopups.h"

namespace tricklet::Spotwise {

/// The found thing, in its box, with stars and a clap; and on to the next level.
///
/// Fields: "_NextBtn" with "nextText"; "_GetKeyBtn" and "getTipBtn"; "winGuideText"; "targetBg" (the
/// box, with its "Stars"), "targetImage" and "boxPlace" (where the box lands in the card).
class SWWinPanel : public SWPopup {
public:
    static constexpr float TargetScale = 1.5f;
    /// The clap comes a moment after the card appears, and the card rises a little faster than the rest.
    static constexpr float kClapDelay = 0.12f, kRise = 0.3f, kFlight = 0.4f;

    void Bind(Fields& f) override {
        SWPopup::Bind(f);
        f("_NextBtn", nextBtn_)("_GetKeyBtn", getKeyBtn_)("nextText", nextText)("winGuideText", winGuideText);
        f("targetBg", targetBg)("targetImage", targetImage)("boxPlace", boxPlace)("getTipBtn", getTipBtn);
    }

    /// The picture of the box on the play screen, and where that box stands.
    void Show(const Kestrel::Args& para) override {
        SWPopup::Show(para);
        if (const auto picture = para.Find<Ref<Image>>(0)) {
            targetImage->SetSprite((*picture)->GetSprite());
            targetImage->SetSize((*picture)->Size());
            targetImage->SetScale((*picture)->Scale());
        }
        if (const auto from = para.Find<Vec2>(1)) targetBg->SetPosition(*from);
        targetBg->SetRotation(0);
        targetBg->SetScale(1);
        // The box flies from the top bar to its place in the card, where the card will have come to rest.
        Animate(targetBg).Kill();
        Animate(targetBg).Move(boxRest_, kFlight).SetEase(Ease::OutCubic);
        Animate(targetBg).Scale(TargetScale, kFlight).SetEase(Ease::OutCubic);
    }

    bool Escape() override {
        NextBtnClick();
        return true;
    }

protected:
    void Initialized() override {
        nextBtn_->onClick.Connect(this, &SWWinPanel::NextBtnClick);
        getKeyBtn_->onClick.Connect(this, &SWWinPanel::KeyBtnClick);
    }

    void UpdatePanel() override {
        SWPopup::UpdatePanel();
        getTipBtn->InitStyle();
        SWMessageManager::LogIncentiveAdShow(SWMessageManager::kAdWin);
        Stars()->SetActive(false);
        FitCard();
    }

    void UpdateText() override {
        SetTitle(SWLanguageManager::GetCommonText("win_title"));
        nextText->SetFontSize(48);
        nextText->SetText(SWLanguageManager::GetCommonText(IsLastLevel() ? "exit_cancel" : "win_next"));
        const std::string& lvName = SWConector::I().CurrentLevel();
        const std::string line = SWLanguageManager::I().GetLevelWinText(lvName);
        winGuideText->SetText(line);
        winGuideText->SetActive(!line.empty());
    }

    /// The card rises from below the screen while its heading and closing line drop into it from above.
    void EnterAnimation() override {
        SWPopup::EnterAnimation();
        if (!IsShown()) return;
        Animate(TweenTarget).Kill();
        TweenTarget->SetScale(1);
        boxRest_ = boxPlace->Position();
        const float drop = Size().y;
        const Vec2 rest = TweenTarget->AnchoredPosition();
        TweenTarget->SetAnchoredPosition({rest.x, rest.y - drop});
        // Relative to the card, so they start as far above the screen as it starts below.
        std::vector<std::pair<Ref<Node>, float>> falling;
        for (const Ref<Node>& node : {GetNode().Find("titlePill"), Ref<Node>(&winGuideText->GetNode())}) {
            if (!node->IsActive()) continue;
            falling.emplace_back(node, node->AnchoredPosition().y);
            node->SetAnchoredPosition({node->AnchoredPosition().x, falling.back().second + 2 * drop});
        }
        DoStarAnim();
        After(kClapDelay, [] { SWAudioManager::PlayWinClap(); });
        // The panel counts as arriving until its card has risen.
        tweener = Animate(TweenTarget).MoveAnchored(rest, kRise).SetDelay(kClapDelay).SetEase(Ease::OutCubic);
        for (const auto& [node, y] : falling) {
            Animate(node).MoveAnchoredY(y, kFlight).SetDelay(kClapDelay).SetEase(Ease::OutCubic);
        }
    }

    void OnHide() override {
        SWPopup::OnHide();
        SWAudioManager::ClapRingDown();
        getTipBtn->OnHide();
    }

    void OnDestrory() override {
        StopStarAnim();
        SWPopup::OnDestrory();
    }

private:
    static bool IsLastLevel() { return SWConector::I().LevelIndex() + 1 >= SWDataManager::I().LevelCount(); }
    Ref<Node> Stars() const { return targetBg->Find("Stars"); }

    void NextBtnClick() {
        StopStarAnim();
        Close();
        SWAudioManager::PlayBtnClick();
        SWConector& conector = SWConector::I();
        if (IsLastLevel()) {
            Kestrel::UIPanelManager::I().HidePanel(SWPlayPanel::kName);
            conector.BackToList();
            return;
        }
        SWDataManager::I().SetTallestCompletedLevel(conector.LevelIndex() + 1);
        SWConector::LoadNextLevel();
        SWConector::ShowInterstitialAds(conector.LevelIndex(), Kestrel::Kestrel_Const::AD_SCENE_NEXT);
    }

    void KeyBtnClick() {
        SWMessageManager::LogIncentiveAdClick(SWMessageManager::kAdWin);
        SWConector::ShowIncentiveVideo({this, [] { SWMessageManager::TipsChangedNotify(1); }},
                                       {SWMessageManager::kAdWin});
    }

    /// Each star swells in turn, spins away and comes again, for as long as the panel shows.
    void DoStarAnim() {
        StopStarAnim();
        const Ref<Node> stars = Stars();
        stars->SetActive(true);
        starAnim_ = Sequence();
        int i = 0;
        for (const Ref<Node>& star : stars->Children()) {
            star->SetScale(0);
            star->SetRotation(0);
            const float t = static_cast<float>(i++) * 0.3f + Random::Float(0.1f, 0.3f);
            starAnim_.InsertCallback(0, [star] {
                star->SetScale(0);
                star->SetRotation(0);
            });
            starAnim_.Insert(t, Animate(star).Scale(0.53333336f, 0.5f));
            starAnim_.Insert(t + 0.6f, Animate(star).Spin(-360, 1));
            starAnim_.Insert(t + 0.6f, Animate(star).Scale(0, 1));
        }
        starAnim_.LoopForever();
    }

    void StopStarAnim() {
        if (!starAnim_.IsActive()) return;
        starAnim_.Kill();
        starAnim_ = {};
        Stars()->SetActive(false);
    }

    Ref<Button> nextBtn_, getKeyBtn_;
    Ref<Text> nextText, winGuideText;
    Ref<Node> targetBg, boxPlace;
    /// Where the box lands: its place in the card at rest.
    Vec2 boxRest_;
    Ref<Image> targetImage;
    Ref<SWGetTipBtn> getTipBtn;
    Tween starAnim_;
};
TRICKLET_COMPONENT(SWWinPanel);

}  // namespace tricklet::Spotwise
