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
    /// His face once his head starts to spin, halfway to the fall.
    Sprite thiefGiddy;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("girl", girl)("girlImages", girlImages)("thief", thief)("thiefNormal", thiefNormal);
        f("thiefFaint", thiefFaint)("knife", knife)("stick", stick)("thiefGiddy", thiefGiddy);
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
            Wobble();
        } else if (!_girlOnLeft && gx < tx - 30) {
            _girlOnLeft = true;
            Animate(thief).Scale({1, sy}, 0.1f);
            ++_girlRunCount;
            Wobble();
        }
        if (_girlRunCount > 5) {
            girl->SetSprite(girlImages[1]);
            thiefNormal->SetActive(false);
            thiefFaint->SetActive(true);
        }
    }

    /// Every turn to keep an eye on her leaves him swaying a little longer and harder.
    void Wobble() {
        if (_girlRunCount == 3) thiefNormal->Get<Image>()->SetSprite(thiefGiddy);
        Animate(thiefNormal).Kill();
        thiefNormal->SetRotation(0);
        Animate(thiefNormal)
            .PunchRotation(4.f + 2.5f * static_cast<float>(_girlRunCount),
                           0.5f + 0.1f * static_cast<float>(_girlRunCount), 5);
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
