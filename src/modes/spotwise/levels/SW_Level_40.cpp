/*
 * Keeps a running count of the fingers on the level and branches on which item is held. The count
 * gates only the fake sheep; other items go straight to the base drag. Letting go then either
 * feeds a sheep, finishes the uncovering, or leaves everything to the base class.
 */
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The fake sheep is held down: only two fingers pull its fleece away, and what it hid shows as soon as
/// it moves. Grass dropped on a real sheep is eaten.
class SW_Level_40 : public SWLevelBase {
    int _fingerCount = 0;
    Ref<SWDragItem> fakeSheep;
    Ref<Node> fakeSheepCloth;
    std::vector<Ref<SWItemTrigger>> allSheep;
    std::vector<Sprite> sheepImages;
    std::vector<Ref<SWDragItem>> grasses;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("fakeSheep", fakeSheep)("fakeSheepCloth", fakeSheepCloth)("allSheep", allSheep);
        f("sheepImages", sheepImages)("grasses", grasses);
        f.State("fingerCount", _fingerCount);
    }

    void OnPointerDown(const PointerEvent&) override { ++_fingerCount; }
    void OnPointerUp(const PointerEvent&) override { --_fingerCount; }

    void OnDrag(const PointerEvent& event) override {
        if (DraggingItem() != fakeSheep) return SWLevelBase::OnDrag(event);
        // With one finger or three, the event stops here and the base drag is not run. At exactly
        // two, the first such event already shows the target, however short the pull.
        if (_fingerCount != 2) return;
        target->SetActive(true);
        SWLevelBase::OnDrag(event);
    }

    void OnEndDrag(const PointerEvent& event) override {
        const Ref<SWDragItem> item = DraggingItem();
        if (item && std::ranges::count(grasses, item)) {
            for (const Ref<SWItemTrigger>& sheep : allSheep) {
                if (!sheep->IsInsideObj(&item->GetNode())) continue;
                item->SetActive(false);
                const Ref<Image> look = sheep->GetNode().Get<Image>();
                look->SetSprite(sheepImages[1]);
                DelayDoAction([this, look] { look->SetSprite(sheepImages[0]); }, 1.5f);
                // One grass feeds one sheep: where two overlap, the first in allSheep gets it.
                break;
            }
        } else if (item == fakeSheep && target->IsActive()) {
            // Alpha 0 makes the image invisible while its node stays active.
            fakeSheep->GetNode().Get<Image>()->SetColor({1, 1, 1, 0});
            fakeSheepCloth->SetActive(true);
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_40);

}  // namespace tricklet::Spotwise
