#include "engine/input/Input.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// Turned upside down, the cover falls away and the target tumbles out after it, landing the right way
/// up for a phone held upside down.
class SW_Level_41 : public SWLevelBase {
    bool _didUpsideDown = false;
    Ref<Image> cover;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("cover", cover);
        f.State("didUpsideDown", _didUpsideDown);
    }

    void Update() override {
        if (Input::I().Gravity().y >= 0.8f) DoShowTarget();
    }

    void DoShowTarget() {
        if (std::exchange(_didUpsideDown, true)) return;
        Node& targetNode = target->GetNode();
        Sequence()
            .AppendCallback([this] {
                cover->GetNode().SetHittable(false);
                target->SetActive(true);
            })
            .Append(Animate(&cover->GetNode()).MoveAnchoredY(450, 0.3f))
            .Append(Animate(&targetNode).MoveAnchoredY(350, 0.3f))
            .Join(Animate(&targetNode).Rotate(180, 0.3f));
    }
};
TRICKLET_COMPONENT(SW_Level_41);

}  // namespace tricklet::Spotwise
