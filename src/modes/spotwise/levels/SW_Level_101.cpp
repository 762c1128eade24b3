#include <cmath>

#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// A clock whose hands follow their handles round the dial; the hand's knob takes the handle back when
/// it is let go. What the pocket holds can be swapped with `pocketDragItem`.
class SW_Level_101 : public SWLevelBase {
    Ref<Node> pocketObj, emptyPocketObj;
    Ref<SWDragItem> pocketDragItem;
    Ref<SWItemTrigger> pocketTrigger;
    Ref<Node> min;
    Ref<SWDragItem> minDrag;
    Ref<Node> hour;
    Ref<SWDragItem> hourDrag;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("pocketObj", pocketObj)("emptyPocketObj", emptyPocketObj)("pocketDragItem", pocketDragItem);
        f("pocketTrigger", pocketTrigger)("min", min)("minDrag", minDrag)("hour", hour)("hourDrag", hourDrag);
    }

    void Start() override {
        SWLevelBase::Start();
        pocketTrigger->ObjEnterAction = [this](Ref<Node> obj) {
            if (!pocketObj->IsActiveSelf() || obj != Ref<Node>(&pocketDragItem->GetNode())) return;
            pocketObj->SetActive(false);
            emptyPocketObj->SetActive(true);
        };
    }

    void OnDrag(const PointerEvent& event) override {
        SWLevelBase::OnDrag(event);
        const Ref<SWDragItem> item = DraggingItem();
        if (item == minDrag) {
            // The hand's direction from the dial's centre, where its handle's parent stands.
            const Vec2 v = minDrag->AnchoredPosition().Normalized();
            const float a = v == Vec2{} ? 0 : std::abs(SignedAngle(Vec2{0, 1}, v));
            min->SetRotation(minDrag->AnchoredPosition().x > 0 ? -a : a);
        } else if (item == hourDrag) {
            hour->SetRotation(SignedAngle(Vec2{1, -1}, hourDrag->AnchoredPosition().Normalized()));
        }
    }

    void OnEndDrag(const PointerEvent& event) override {
        const Ref<SWDragItem> item = DraggingItem();
        if (item == minDrag || item == hourDrag) {
            const Ref<Node> hand = item == minDrag ? min : hour;
            item->SetPosition(hand->GetAllBelow<Image>().front()->Position());
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_101);

}  // namespace tricklet::Spotwise
