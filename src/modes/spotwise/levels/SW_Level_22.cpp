#include "modes/spotwise/SWAudioManager.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// A cat too heavy for one finger: alone it barely shifts the cat, which never strays 50 from where it sat
/// and settles back. With a second finger down the cat is lifted whole and stays where it is put.
class SW_Level_22 : public SWLevelBase {
    static constexpr float kOneFingerShare = 0.1f;
    static constexpr float kOneFingerReach = 50;

    int _fingerCount = 0;
    Ref<SWDragItem> cat;
    Ref<Node> catDragging;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("cat", cat)("catDragging", catDragging);
        f.State("fingerCount", _fingerCount);
    }

    void CheckCatStatus() {
        const Ref<Image> image = cat->GetNode().Get<Image>();
        if (_fingerCount > 1 && DraggingItem() == cat) {
            image->SetColor(Color{0, 0, 0, 0});
            catDragging->SetActive(true);
            cat->resetIfEnd = false;
        } else {
            image->SetColor(Color{1, 1, 1, 1});
            catDragging->SetActive(false);
        }
    }

    void OnPointerDown(const PointerEvent&) override {
        ++_fingerCount;
        CheckCatStatus();
    }

    void OnPointerUp(const PointerEvent&) override {
        --_fingerCount;
        CheckCatStatus();
    }

    void OnBeginDrag(const PointerEvent& event) override {
        SWLevelBase::OnBeginDrag(event);
        CheckCatStatus();
        if (DraggingItem() == cat) SWAudioManager::PlayOnce(SWAudioManager::CAT_PLAY);
    }

    void OnDrag(const PointerEvent& event) override {
        const Ref<SWDragItem> item = DraggingItem();
        if (_fingerCount > 2 || !item) return;
        if (_fingerCount == 1 && event.finger == item->PointerId) {
            item->MoveDelta(event.delta * kOneFingerShare);
            const Vec2 away = item->AnchoredPosition() - item->StartPos;
            if (away.Length() > kOneFingerReach) {
                item->SetAnchoredPosition(item->StartPos + away.Normalized() * kOneFingerReach);
                item->resetIfEnd = true;
            }
            return;
        }
        SWLevelBase::OnDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_22);

}  // namespace tricklet::Spotwise
