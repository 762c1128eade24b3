/*
 * Two flags record which parts lie in the zone now: the enter handler raises them, the exit
 * handler lowers them, and the swap happens inside the enter handler.
 */
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// Both parts in the zone at once: the spoon goes, and the target comes. Either may come first.
class SW_Level_23 : public SWLevelBase {
    bool _leftIn = false, _rightIn = false;
    Ref<Node> spoon;
    Ref<SWDragItem> l, r;
    Ref<SWItemTrigger> trigger;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("spoon", spoon)("l", l)("r", r)("trigger", trigger);
        f.State("leftIn", _leftIn)("rightIn", _rightIn);
    }

    void Start() override {
        SWLevelBase::Start();
        trigger->ObjEnterAction = [this](Ref<Node> obj) {
            if (obj == Ref<Node>(&l->GetNode())) _leftIn = true;
            if (obj == Ref<Node>(&r->GetNode())) _rightIn = true;
            if (_leftIn && _rightIn) {
                spoon->SetActive(false);
                target->SetActive(true);
            }
        };
        // A part that has been taken out again no longer counts, so passing through one after the
        // other is not enough. Once the target is shown, leaving does not hide it.
        trigger->ObjExitAction = [this](Ref<Node> obj) {
            if (obj == Ref<Node>(&l->GetNode())) _leftIn = false;
            if (obj == Ref<Node>(&r->GetNode())) _rightIn = false;
        };
    }
};
TRICKLET_COMPONENT(SW_Level_23);

}  // namespace tricklet::Spotwise
