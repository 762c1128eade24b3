#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// With both the wing and the tail lifted out of the way, the egg rolls out from under the hen.
class SW_Level_7 : public SWLevelBase {
    static constexpr Vec2 kEggRollsTo{180, -100};

    bool _didLayEgg = false;
    Ref<SWDragItem> hand, tail;
    Ref<SWItemTrigger> handTrigger, tailTrigger;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("hand", hand)("handTrigger", handTrigger)("tail", tail)("tailTrigger", tailTrigger);
        f.State("didLayEgg", _didLayEgg);
    }

    void OnEndDrag(const PointerEvent& event) override {
        const Ref<SWDragItem> item = DraggingItem();
        const bool lifting = item == hand || (item == tail && !_didLayEgg);
        if (lifting && !handTrigger->IsInsideObj(&hand->GetNode()) &&
            !tailTrigger->IsInsideObj(&tail->GetNode())) {
            DoLayEgg();
        }
        SWLevelBase::OnEndDrag(event);
    }

    void DoLayEgg() {
        if (std::exchange(_didLayEgg, true)) return;
        target->SetActive(true);
        Animate(&target->GetNode()).MoveAnchored(kEggRollsTo, 0.5f);
    }
};
TRICKLET_COMPONENT(SW_Level_7);

}  // namespace tricklet::Spotwise
