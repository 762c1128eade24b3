#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// What poses in the frame is no picture: taken out of it, it is the target. The wardrobe opens and
/// its coat can be knocked down, which finds nothing.
class SW_Level_14 : public SWLevelBase {
    Ref<SWClickItem> closeDoor;
    Ref<Node> openDoor, cloth1, cloth2;
    Ref<SWDragItem> dragItem, kid;
    Ref<SWItemTrigger> dragTrigger, kidFrame;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("closeDoor", closeDoor)("openDoor", openDoor)("cloth1", cloth1)("dragItem", dragItem);
        f("dragTrigger", dragTrigger)("cloth2", cloth2)("kidFrame", kidFrame)("kid", kid);
    }

    void Start() override {
        SWLevelBase::Start();
        closeDoor->IgnoreResultAnim = true;
        closeDoor->ClickAction = [this](bool) {
            closeDoor->SetActive(false);
            openDoor->SetActive(true);
            cloth1->SetActive(true);
        };
        dragTrigger->ObjEnterAction = [this](Ref<Node> obj) {
            if (obj != Ref<Node>(&dragItem->GetNode())) return;
            cloth1->SetActive(false);
            cloth2->SetActive(true);
        };
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (DraggingItem() == kid && !kidFrame->IsInsideObj(&kid->GetNode())) {
            kid->SetActive(false);
            target->GetNode().SetPosition(kid->GetNode().Position());
            target->SetActive(true);
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_14);

}  // namespace tricklet::Spotwise
