#pragma once

#include <optional>

#include "framework/panels/UIPanelBase.h"
#include "level/panels/PlayPanelIds.h"

namespace tricklet {

class Animator;
class Button;
class IBubbleBtn;
class Text;

/// The screen on which the levels of every list are played: the play area, its borders and the bars above
/// and below. Shown with [false, number], [true, trial name], or nothing for the current level again.
class PlayPanel : public Kestrel::UIPanelBase {
public:
    void Bind(Fields& f) override;
    void Initialized() override;
    void InitLayout() override;
    void Show(const Kestrel::Args& para) override;
    bool Escape() override;
    void Invoke(int id, const Kestrel::Args& objs) override;
    Kestrel::Arg InvokeFunc(int id, const Kestrel::Args& objs) override;

protected:
    void UpdatePanel() override;
    void OnUpdate() override;
    void OnHide() override;

private:
    void BackBtnClick();
    void LevelBtnClick();
    void ShopBtnClick();
    void TipBtnClick();
    void SkipBtnClick();
    void RestartBtnAdBtnClick();

    void RepaireBorder();
    void UpdatePlayContent(float questionHeight);
    void UpdateLvName();
    bool CheckLevelBasePause() const;

    void InitTipGuide();
    void UpdateBulbStates();
    void UpdateTips();
    void UpdateBadge();
    void StopPulse();
    void PutBubbleAway();
    void ArmBubble();

    PlayBorders borders_;
    Ref<Node> leftCollider_, rightCollider_, topCollider_, bottomCollider_;
    Ref<Node> topContent_, playContent_, bottomContent_, bottomTipRoot_;
    Ref<Node> levelTextPos_, levelCheckLayer_, botTipImg_, mask_, redMark_, maskImg_;
    Ref<Button> listBtn_, shopBtn_, backBtn_, tipBtn_, restartBtn_, skipBtn_;
    Ref<Text> levelText_, bulbTipText_;
    Ref<Animator> bulbAni_;
    Ref<IBubbleBtn> bubbleBtn_;
    std::vector<Ref<Node>> titleDots_;
    /// Seconds for the hint button to swell.
    float tipConScaleSp_ = 0.5f;

    /// Seconds until the hint button pulses, and until the reward bubble has its one chance.
    std::optional<float> untilPulse_, untilBubble_;
    /// The coming layout follows the restart button, which leaves the bubble as it is.
    bool restarting_ = false;
};

}  // namespace tricklet
