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

    void Bind(Fields& f) override {
        SWPopup::Bind(f);
        f("_NextBtn", _NextBtn)("_GetKeyBtn", _GetKeyBtn)("nextText", nextText)("winGuideText", winGuideText);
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
        // The box flies from the top bar into the card.
        // The card is still growing; the box aims at where its place will be once it has grown.
        const Vec2 centre = TweenTarget->Position();
        const Vec2 place = centre + (boxPlace->Position() - centre) / TweenTarget->Scale().x;
        Animate(targetBg).Kill();
        Animate(targetBg).Move(place, 0.4f).SetEase(Ease::OutCubic);
        Animate(targetBg).Scale(TargetScale, 0.4f).SetEase(Ease::OutCubic);
    }

    bool Escape() override {
        NextBtnClick();
        return true;
    }

protected:
    void Initialized() override {
        _NextBtn->onClick.Connect(this, &SWWinPanel::NextBtnClick);
        _GetKeyBtn->onClick.Connect(this, &SWWinPanel::KeyBtnClick);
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

    void EnterAnimation() override {
        SWPopup::EnterAnimation();
        DoStarAnim();
        After(0.12f, [] { SWAudioManager::PlayWinClap(); });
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

    Ref<Button> _NextBtn, _GetKeyBtn;
    Ref<Text> nextText, winGuideText;
    Ref<Node> targetBg, boxPlace;
    Ref<Image> targetImage;
    Ref<SWGetTipBtn> getTipBtn;
    Tween starAnim_;
};
TRICKLET_COMPONENT(SWWinPanel);

}  // namespace tricklet::Spotwise
