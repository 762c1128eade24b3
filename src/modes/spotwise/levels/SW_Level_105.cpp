#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The magnifier shows what lies hidden under the scene, which stays put while the glass moves over it;
/// the target takes a tap only while the glass is right over it.
class SW_Level_105 : public SWLevelBase {
    Vec2 _bonePos;
    Ref<SWDragItem> magnifier;
    Ref<Node> bone, mask;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("magnifier", magnifier)("bone", bone)("mask", mask);
    }

    void Start() override {
        SWLevelBase::Start();
        _bonePos = bone->Position();
        target->SetEnable(false);
    }

    void OnDrag(const PointerEvent& event) override {
        SWLevelBase::OnDrag(event);
        if (DraggingItem() != magnifier) return;
        bone->SetPosition(_bonePos);
        bone->SetRotation(0);
        target->SetEnable(Distance(target->TargetImage()->GetNode().Position(), mask->Position()) < 50);
    }
};
TRICKLET_COMPONENT(SW_Level_105);

}  // namespace tricklet::Spotwise
