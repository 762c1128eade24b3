#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The cat lies on the newspaper and won't let it go until it has the wool to play with; then the
/// newspaper can go to the grandma.
class SW_Level_12 : public SWLevelBase {
    bool _catPlaying = false;
    Ref<Node> grandma, grandmaNewspaper, catPlay;
    Ref<SWItemTrigger> grandmaTrigger, catTrigger;
    Ref<SWDragItem> wool, newspaper;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("grandma", grandma)("grandmaTrigger", grandmaTrigger)("grandmaNewspaper", grandmaNewspaper);
        f("wool", wool)("catTrigger", catTrigger)("catPlay", catPlay)("newspaper", newspaper);
        f.State("catPlaying", _catPlaying);
    }

    void OnBeginDrag(const PointerEvent& event) override {
        SWLevelBase::OnBeginDrag(event);
        if (DraggingItem() != newspaper || _catPlaying) return;
        newspaper->EndDrag([] {});
        SetDraggingItem(nullptr);
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (DraggingItem() == wool && catTrigger->IsInsideObj(&wool->GetNode())) {
            SWAudioManager::PlayOnce(SWAudioManager::CAT_PLAY);
            wool->SetActive(false);
            catTrigger->SetActive(false);
            catPlay->SetActive(true);
            _catPlaying = true;
        } else if (DraggingItem() == newspaper && grandmaTrigger->IsInsideObj(&newspaper->GetNode())) {
            newspaper->SetActive(false);
            grandma->SetActive(false);
            grandmaNewspaper->SetActive(true);
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_12);

}  // namespace tricklet::Spotwise
