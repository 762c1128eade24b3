#include "engine/input/Input.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The scroll dropped on its place twice, first for the ropes and then for the cover, opens the cup;
/// turned upside down, the open cup lets the target out.
class SW_Level_37 : public SWLevelBase {
    bool _coverDidOpen = false, _didShowTarget = false;
    Ref<Node> cup, cover;
    std::vector<Ref<Node>> coverRopes;
    Ref<Node> coverOpen;
    Ref<SWDragItem> scrollDrag;
    Ref<SWItemTrigger> scrollTrigger, targetPlaceTrigger;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("cup", cup)("cover", cover)("coverRopes", coverRopes)("coverOpen", coverOpen);
        f("scrollDrag", scrollDrag)("scrollTrigger", scrollTrigger)("targetPlaceTrigger", targetPlaceTrigger);
        f.State("coverDidOpen", _coverDidOpen)("didShowTarget", _didShowTarget);
    }

    // The gyroscope needs no switching on here: gravity is always read.

    void Update() override {
        if (_coverDidOpen && !_didShowTarget && Input::I().Gravity().y >= 0.8f) DoShowTargetAnim();
    }

    void DoShowTargetAnim() {
        if (targetPlaceTrigger->IsInsideObj(coverOpen) || _didShowTarget) return;
        _didShowTarget = true;
        targetPlaceTrigger->SetActive(false);
        target->SetPosition(cup->Position());
        target->SetActive(true);
        Animate(&target->GetNode()).MoveAnchoredY(500, 0.3f);
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (DraggingItem() == scrollDrag && scrollTrigger->IsInsideObj(&scrollDrag->GetNode())) {
            if (coverRopes[0]->IsActiveSelf()) {
                coverRopes[0]->SetActive(false);
                coverRopes[1]->SetActive(true);
            } else if (coverRopes[1]->IsActiveSelf()) {
                cover->SetActive(false);
                coverOpen->SetActive(true);
                _coverDidOpen = true;
            }
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_37);

}  // namespace tricklet::Spotwise
