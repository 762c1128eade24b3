#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The girl runs rings round the thief: he turns to face her at every crossing, and the sixth leaves him
/// too dizzy to stand. What is dropped on either of them only shows its mark.
class SW_Level_130 : public SWLevelBase {
    Ref<SWItemTrigger> _girlTrigger, _thiefTrigger;
    int _girlRunCount = 0;
    bool _girlOnLeft = true;
    Ref<Image> girl;
    std::vector<Sprite> girlImages;
    Ref<Node> thief, thiefNormal, thiefFaint;
    Ref<SWDragItem> knife, stick;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("girl", girl)("girlImages", girlImages)("thief", thief)("thiefNormal", thiefNormal);
        f("thiefFaint", thiefFaint)("knife", knife)("stick", stick);
        f.State("girlRunCount", _girlRunCount)("girlOnLeft", _girlOnLeft);
    }

    void Start() override {
        SWLevelBase::Start();
        _girlTrigger = girl->GetNode().Get<SWItemTrigger>();
        _thiefTrigger = thiefNormal->Get<SWItemTrigger>();
    }

    void OnDrag(const PointerEvent& event) override {
        SWLevelBase::OnDrag(event);
        const Ref<SWDragItem> item = DraggingItem();
        if (thiefFaint->IsActiveSelf() || !item || item != girl->GetNode().Get<SWDragItem>()) return;
        const float gx = girl->GetNode().Position().x, tx = thief->Position().x;
        const float sy = thief->Scale().y;
        if (_girlOnLeft && gx > tx + 30) {
            _girlOnLeft = false;
            Animate(thief).Scale({-1, sy}, 0.1f);
            ++_girlRunCount;
        } else if (!_girlOnLeft && gx < tx - 30) {
            _girlOnLeft = true;
            Animate(thief).Scale({1, sy}, 0.1f);
            ++_girlRunCount;
        }
        if (_girlRunCount > 5) {
            girl->SetSprite(girlImages[1]);
            thiefNormal->SetActive(false);
            thiefFaint->SetActive(true);
        }
    }

    void OnEndDrag(const PointerEvent& event) override {
        const Ref<SWDragItem> item = DraggingItem();
        if (item && (item == knife || item == stick)) {
            if (_girlTrigger->IsInsideObj(&item->GetNode())) {
                girl->GetNode().Get<SWClickItem>()->ShowResult();
            } else if (_thiefTrigger->IsInsideObj(&item->GetNode())) {
                thiefNormal->Get<SWClickItem>()->ShowResult();
            }
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_130);

}  // namespace tricklet::Spotwise
