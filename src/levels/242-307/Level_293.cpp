#include "engine/Log.h"
#include "engine/ui/Slider.h"
#include "levels/kit/ArcadePuzzle.h"

namespace tricklet {

/// A gauge swings on its own; a tap judges it against the window. A good tap wins; a bad one shows the
/// watcher and the one caught in their caught poses for a while, and then the gauge swings again. No cross.
class Level_293 : public GaugePuzzle {
    enum TeacherPose { kTeacherRest, kTeacherBad, kTeacherGood };
    enum ManPose { kManCaught, kManRest };

    float teacherIdleTime = 1;
    std::vector<Ref<Node>> teacherActs, manActs;

    void Bind(Fields& f) override {
        BindGauge(f);
        f("teacherIdleTime", teacherIdleTime)("teacherActs", teacherActs)("manActs", manActs);
    }
    void Init() override {
        GaugePuzzle::Init();
        if (teacherActs.size() < 3 || manActs.size() < 2) {
            Log::Error("teacherActs needs three poses and manActs two");
            mask = true;
            return;
        }
        canMove = true;
        InitAct();
    }
    void OnUpdate() override {
        GaugePuzzle::OnUpdate();
        if (mask || win) return;
        if (Swing()) return;
        if (!Waited(teacherIdleTime)) return;
        canMove = true;
        InitAct();
    }
    void OnClick(Ref<OperateCell> /*cell*/) override {
        if (win || mask || !canMove) return;
        if (Judge()) {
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
