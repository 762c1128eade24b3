#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The blind up into the light zone lets the daylight in, and with it the hand that holds the target;
/// the blind back down puts both out again.
class SW_Level_50 : public SWLevelBase {
    Ref<SWDragItem> windowDown;
    Ref<SWItemTrigger> lightTrigger;
    Ref<Node> lightObj, teacherHandObj;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("windowDown", windowDown)("lightTrigger", lightTrigger)("lightObj", lightObj);
        f("teacherHandObj", teacherHandObj);
    }

    void Start() override {
        SWLevelBase::Start();
        SetLight(false);
        lightTrigger->ObjEnterAction = [this](Ref<Node> obj) {
            if (obj == Ref<Node>(&windowDown->GetNode())) SetLight(true);
        };
        lightTrigger->ObjExitAction = [this](Ref<Node> obj) {
            if (obj == Ref<Node>(&windowDown->GetNode())) SetLight(false);
        };
    }

    void SetLight(bool on) {
        lightObj->SetActive(on);
        teacherHandObj->SetActive(on);
    }
};
TRICKLET_COMPONENT(SW_Level_50);

}  // namespace tricklet::Spotwise
