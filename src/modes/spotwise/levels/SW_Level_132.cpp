#include <cmath>

#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// Tickled long enough with the feather in one go, the man laughs and lets go of what he holds. A bump
/// with the bat only makes him cross.
class SW_Level_132 : public SWLevelBase {
    bool _tickling = false;
    float _ticklingLength = 0;
    bool _laughing = false;
    Ref<SWItemTrigger> manTrigger;
    Ref<Node> normalFace, angryFace, lolFace, moneys, clickMoney, handClose, handOpen, bat, feather;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("manTrigger", manTrigger)("normalFace", normalFace)("angryFace", angryFace)("lolFace", lolFace);
        f("moneys", moneys)("clickMoney", clickMoney)("handClose", handClose)("handOpen", handOpen);
        f("bat", bat)("feather", feather);
        f.State("tickling", _tickling)("ticklingLength", _ticklingLength)("laughing", _laughing);
    }

    void Start() override {
        SWLevelBase::Start();
        manTrigger->ObjEnterAction = [this](Ref<Node> obj) {
            if (obj == feather) _tickling = true;
        };
        manTrigger->ObjExitAction = [this](Ref<Node> obj) {
            if (obj == feather) _tickling = false;
        };
    }

    bool Dragging(const Ref<Node>& node) const {
        const Ref<SWDragItem> item = DraggingItem();
        return item && Ref<Node>(&item->GetNode()) == node;
    }

    void OnDrag(const PointerEvent& event) override {
        SWLevelBase::OnDrag(event);
        if (_laughing || !Dragging(feather) || !_tickling) return;
        _ticklingLength += std::hypot(event.delta.x, event.delta.y);
        if (_ticklingLength >= 1500) DoLaughing();
    }

    void DoLaughing() {
        if (std::exchange(_laughing, true)) return;
        normalFace->SetActive(false);
        angryFace->SetActive(false);
        lolFace->SetActive(true);
        handClose->SetActive(false);
        handOpen->SetActive(true);
        Animate(moneys).MoveAnchoredY(-430, 0.5f).OnComplete([this] {
            target->SetActive(true);
            clickMoney->SetActive(false);
        });
    }

    void OnEndDrag(const PointerEvent& event) override {
        if (Dragging(feather)) {
            _ticklingLength = 0;
        } else if (Dragging(bat) && manTrigger->IsInsideObj(bat)) {
            normalFace->SetActive(false);
            angryFace->SetActive(true);
            lolFace->SetActive(false);
            if (const Ref<SWClickItem> mark = manTrigger->GetNode().Get<SWClickItem>()) mark->ShowResult();
        }
        SWLevelBase::OnEndDrag(event);
    }
};
TRICKLET_COMPONENT(SW_Level_132);

}  // namespace tricklet::Spotwise
