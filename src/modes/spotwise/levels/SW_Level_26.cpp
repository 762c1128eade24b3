#include "engine/Random.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// Ducks on a pond, one of them, chosen afresh each time, the duckling's mother. Lead her far enough in a
/// single drag, between 1000 and 1999, and the duckling comes out paddling behind her.
class SW_Level_26 : public SWLevelBase {
    static constexpr float kBehind = 100;

    Ref<SWDragItem> _motherDuck;
    float _dragDis = 0, _randomDis = 0;
    bool _didFindLittleDuck = false;
    std::vector<Ref<SWDragItem>> ducks;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("ducks", ducks);
        f.State("motherDuck", _motherDuck)("dragDis", _dragDis)("randomDis", _randomDis);
        f.State("didFindLittleDuck", _didFindLittleDuck);
    }

    void Start() override {
        SWLevelBase::Start();
        _motherDuck = Random::Pick(ducks);
        _randomDis = static_cast<float>(Random::Int(1000, 2000));
    }

    void OnBeginDrag(const PointerEvent& event) override {
        SWLevelBase::OnBeginDrag(event);
        _dragDis = 0;
    }

    void OnDrag(const PointerEvent& event) override {
        SWLevelBase::OnDrag(event);
        if (_didFindLittleDuck || DraggingItem() != _motherDuck) return;
        _dragDis += event.delta.Length();
        if (_dragDis >= _randomDis) CheckShowLittleDuck();
    }

    void CheckShowLittleDuck() {
        _didFindLittleDuck = true;
        target->GetNode().SetPosition(_motherDuck->GetNode().Position() - Vec2{0, kBehind});
        target->SetActive(true);
    }
};
TRICKLET_COMPONENT(SW_Level_26);

}  // namespace tricklet::Spotwise
