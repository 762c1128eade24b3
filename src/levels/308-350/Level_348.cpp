#include "app/text/LanguageManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The hero `superman` fights the monster `guaiwu`, whose health `guaiwuSlider` shows on the bar
/// `guaiwuXue`. The start button `pressBtn` sends him in for a strike that never tells: when he is back, the
/// health is full again and the monster laughs. The bomb `zhadan` dropped on the monster only dents it
/// (0.8, and a cross); dropped on the health bar it empties the bar, and the monster is beaten. Where the
/// template has them, every blow of a strike knocks a `drain` out of the bar that its `heart` beats full
/// again, so that the bar shows itself as what keeps the monster going; the health itself never moves.
class Level_348 : public Puzzle {
    enum Picture { kAlive, kBeaten };
    enum BombPicture { kBlast = 1 };
    static constexpr float kTurnSeconds = 0.2f, kDashSeconds = 0.3f, kHitSeconds = 0.3f, kHomeSeconds = 0.5f;
    static constexpr float kBlastSeconds = 0.3f, kBackSeconds = 0.3f, kDented = 0.8f;
    /// The share of the bar that a blow seems to knock out, and the heart's beats that fill it again.
    static constexpr float kKnockedOut = 0.75f, kBeatSeconds = 0.15f, kBeatScale = 1.3f;
    static constexpr int kBeats = 2;

    Ref<OperateCell> superman, guaiwu, guaiwuXue, zhadan;
    Ref<Node> superManOldPos, superManTarPos, zhadanOldPos;
    Ref<Slider> guaiwuSlider;
    Ref<Button> pressBtn;
    Ref<Text> btnText;
    Ref<Node> drain, heart;
    /// The hero's lean during the strike, in degrees.
    float tarRotate = -20;

    bool canWin = false;
    Tween seq, refill_, beat_;
    RoutineHandle blast_;

    void Bind(Fields& f) override {
        f("superman", superman)("guaiwu", guaiwu)("guaiwuXue", guaiwuXue)("zhadan", zhadan);
        f("superManOldPos", superManOldPos)("superManTarPos", superManTarPos)("zhadanOldPos", zhadanOldPos);
        f("guaiwuSlider", guaiwuSlider)("pressBtn", pressBtn)("btnText", btnText)("tarRotate", tarRotate);
        f.Optional("drain", drain).Optional("heart", heart);
        f.State("canWin", canWin);
    }
    void Start() override {
        LanguageManager::ChangeFont(btnText);
        btnText->SetFontSize(48);
        btnText->SetText(LanguageManager::LanArabicFixer(GameText("level_begin")));
        pressBtn->onClick.Connect(this, [this] { PressBtnClick(); });
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        seq.Kill();
        blast_.Stop();
        StopRefill();
        superman->SetPosition(superManOldPos->Position());
        superman->SetRotation(0);
        zhadan->SetPosition(zhadanOldPos->Position());
        zhadan->SetActive(true);
        guaiwuSlider->SetValue(1);
        zhadan->childrens.at(kBlast)->SetActive(false);
        ActivateOnly(guaiwu->childrens, kAlive);
    }

    /// The strike: he leans in, dashes up, holds, straightens and comes back. However hard it lands, the
    /// health is full again at the end of it.
    void PressBtnClick() {
        if (win) return;
        seq.Kill();
        Cue("strike");
        seq = Sequence()
                  .Append(Animate(superman).Rotate(tarRotate, kTurnSeconds).SetEase(Ease::Linear))
                  .Append(
                      Animate(superman).Move(superManTarPos->Position(), kDashSeconds).SetEase(Ease::Linear))
                  .AppendCallback([this] {
                      Cue("bonk");
                      Refill();
                  })
                  .AppendInterval(kHitSeconds)
                  .Append(Animate(superman).Rotate(0, kTurnSeconds).SetEase(Ease::Linear))
                  .Append(
                      Animate(superman).Move(superManOldPos->Position(), kDashSeconds).SetEase(Ease::Linear))
                  .OnComplete([this] {
                      guaiwuSlider->SetValue(1);
                      Fail(guaiwu->LRCtrlAnchor);
                  });
    }

    /// The blow seems to empty most of the bar, and the heart beats it full again before he is back.
    void Refill() {
        if (!drain || !heart) return;
        StopRefill();
        drain->SetActive(true);
        drain->Get<Image>()->SetFillAmount(kKnockedOut);
        refill_ = Animate(drain).Fill(0, 2 * kBeats * kBeatSeconds).SetEase(Ease::Linear).OnComplete([this] {
            drain->SetActive(false);
        });
        beat_ = Animate(heart).Scale(kBeatScale, kBeatSeconds).SetLoops(2 * kBeats, Loop::Yoyo);
    }
    void StopRefill() {
        if (!drain || !heart) return;
        refill_.Kill();
        beat_.Kill();
        drain->SetActive(false);
        heart->SetScale(1);
    }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || canWin) return;
        if (cell) Fail(cell);
        target = {};
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || target != zhadan) return;
        const Ref<OperateCell> under = PieceUnder(zhadan);
        if (under == guaiwuXue) {
            mask = win = canWin = true;
            // A strike on its way would end in a full bar and a cross.
            seq.Kill();
            StopRefill();
            Glide(superman, superManOldPos->Position(), kDashSeconds);
            superman->SetRotation(0);
            guaiwuSlider->SetValue(0);
            ActivateOnly(guaiwu->childrens, kBeaten);
            blast_ = StartRoutine(Wait1S(false));
        } else if (under == guaiwu) {
            guaiwuSlider->SetValue(kDented);
            blast_ = StartRoutine(Wait1S(true));
        } else {
            Fail(zhadan);
            Glide(zhadan, zhadanOldPos->Position(), kHomeSeconds);
        }
    }

    /// The bomb bursts where it lies, and a fresh one waits at home.
    Routine Wait1S(bool showFalse) {
        zhadan->childrens.at(kBlast)->SetActive(true);
        co_yield Seconds{kBlastSeconds};
        zhadan->childrens.at(kBlast)->SetActive(false);
        zhadan->SetActive(false);
        // Where the bomb burst: the finger may have gone on to another piece since.
        if (showFalse) {
            Fail(zhadan->Position());
        } else {
            Solve(guaiwu->LRCtrlAnchor);
        }
        co_yield Seconds{kBackSeconds};
        zhadan->SetPosition(zhadanOldPos->Position());
        zhadan->SetActive(true);
    }
};
TRICKLET_COMPONENT(Level_348);

}  // namespace tricklet
