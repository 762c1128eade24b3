#include "engine/Log.h"
#include "engine/ui/Slider.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A gauge swings on its own; a tap judges it against the window. A good tap wins; a bad one shows the
/// watcher and the one caught in their caught poses for a while, and then the gauge swings again. No cross.
class Level_293 : public ArcadePuzzle {
    enum TeacherPose { kTeacherRest, kTeacherBad, kTeacherGood };
    enum ManPose { kManCaught, kManRest };

    Ref<Slider> slider;
    float sliderWinL = 0.4f, sliderWinR = 0.6f, sliderSpeed = 0.8f, teacherIdleTime = 1;
    std::vector<Ref<Node>> teacherActs, manActs;

    bool canMove = true;
    float timmer = 0;
    /// Not put back by `Init`: a restart goes on from where the gauge stood.
    float tempValue = 0;

    void Bind(Fields& f) override {
        f("slider", slider)("sliderWinL", sliderWinL)("sliderWinR", sliderWinR)("sliderSpeed", sliderSpeed);
        f("teacherIdleTime", teacherIdleTime)("teacherActs", teacherActs)("manActs", manActs);
        f.State("canMove", canMove)("value", tempValue)("sliderSpeed", sliderSpeed);
    }
    void Init() override {
        ArcadePuzzle::Init();
        if (teacherActs.size() < 3 || manActs.size() < 2) {
            Log::Error("teacherActs needs three poses and manActs two");
            mask = true;
            return;
        }
        canMove = true;
        InitAct();
    }
    void OnUpdate() override {
        ArcadePuzzle::OnUpdate();
        if (mask || win) return;
        if (canMove) {
            SwingValue(tempValue, sliderSpeed);
            slider->SetValue(tempValue);
            return;
        }
        timmer += Time::kStep;
        if (timmer < teacherIdleTime) return;
        timmer = 0;
        canMove = true;
        InitAct();
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !canMove) return;
        canMove = false;
        timmer = 0;
        const float value = slider->Value();
        if (value >= sliderWinL && value <= sliderWinR) {
            ActivateOnly(teacherActs, kTeacherGood);
            Solve(content);
            return;
        }
        ActivateOnly(teacherActs, kTeacherBad);
        ActivateOnly(manActs, kManCaught);
    }

    void InitAct() {
        ActivateOnly(teacherActs, kTeacherRest);
        ActivateOnly(manActs, kManRest);
    }
};
TRICKLET_COMPONENT(Level_293);

}  // namespace tricklet
