#include "app/text/LanguageManager.h"
#include "engine/ui/Button.h"
#include "framework/panels/UIPanelManager.h"
#include "levels/kit/HintVideo.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {
namespace {

const HintVideo kHintVideo{"inlay221"};

}  // namespace

/// A prize wheel. `beginBtn` spins `targetTran` to a random stop outside the winning sector, and ends in a
/// cross. Turned by hand on `ctrlCell` and let go while its angle lies in [`winMin`, `winMax`], it wins.
/// `adBtn` offers the hint for a video.
class Level_221 : public Puzzle {
    static constexpr float winMin = 276, winMax = 332;

    Ref<OperateCell> ctrlCell;
    Ref<Node> targetTran;
    Ref<Button> beginBtn, adBtn;
    Ref<Text> beginText, adText;
    /// A spin stops in [0, angles[0]] or in [angles[1], 360] degrees.
    std::vector<float> angles;
    float allTime = 3, multi = 3;

    /// From the finger's bearing to the wheel's angle, while a drag runs.
    std::optional<float> offRotate;
    float value = 0;
    Tween spin;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("targetTran", targetTran)("beginBtn", beginBtn)("adBtn", adBtn);
        f("beginText", beginText)("adText", adText)("angles", angles)("allTime", allTime)("multi", multi);
        f.State("value", value);
    }
    void Start() override {
        for (const Ref<Text>& caption : {adText, beginText}) LanguageManager::ChangeFont(caption);
        beginBtn->onClick.Connect(this, [this] { BeginBtnClick(); });
        adBtn->onClick.Connect(this, [this] { AdBtnClick(); });
        adText->SetFontSize(48);
        beginText->SetFontSize(48);
        adText->SetText(LanguageManager::LanArabicFixer(GameText("tip_gettip")));
        beginText->SetText(LanguageManager::LanArabicFixer(GameText("level_begin")));
        kHintVideo.ReportShown();
    }

    /// Never into the sector, and always a cross when it stops.
    void BeginBtnClick() {
        const float stop =
            Random::Int(0, 2) == 1 ? Random::Float(angles.at(1), 360) : Random::Float(0, angles.at(0));
        value = multi * 360 + stop;
        spin.Kill();
        targetTran->SetRotation(WrapDegrees(targetTran->Rotation()));
        spin = Animate(targetTran)
                   .Spin(value - targetTran->Rotation(), allTime)
                   .SetEase(Ease::OutCubic)
                   .OnComplete([this] { Fail(); });
    }
    void OnDrag() override {
        Puzzle::OnDrag();
        if (target != ctrlCell) return;
        spin.Kill();
        const float bearing = (Input::I().Pointer() - targetTran->Position()).Angle();
        if (!offRotate) offRotate = targetTran->Rotation() - bearing;
        targetTran->SetRotation(bearing + *offRotate);
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        offRotate.reset();
        if (target != ctrlCell) return;
        const float angle = WrapDegrees(targetTran->Rotation());
        if (angle >= winMin && angle <= winMax) Solve();
    }
    void AdBtnClick() {
        kHintVideo.Watch({this, [this] {
                              if (!win) Kestrel::UIPanelManager::I().ShowPanel("HelpPanel", {});
                          }});
    }
};
TRICKLET_COMPONENT(Level_221);

}  // namespace tricklet
