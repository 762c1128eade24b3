#include "engine/Random.h"
#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// Ducks on a pond, one of them, chosen afresh each time, the duckling's mother. Lead her far enough in a
/// single drag, between 1000 and 1999, and the duckling comes out paddling behind her. Whichever duck she is
/// wears a fluff of the duckling's yellow down on her tail and keeps turning round to look for it, so that
/// a sharp eye can tell her from the others.
class SW_Level_26 : public SWLevelBase {
    static constexpr float kBehind = 100;
    static constexpr float kGlanceEvery = 2.2f, kGlance = 0.5f, kTurn = 0.15f;

    Ref<SWDragItem> _motherDuck;
    float _dragDis = 0, _randomDis = 0;
    bool _didFindLittleDuck = false;
    std::vector<Ref<SWDragItem>> ducks;
    Tween _glanceAnim;
    Vec2 _motherScale;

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
        MarkMother();
    }

    void MarkMother() {
        const Ref<Node> mother = &_motherDuck->GetNode();
        if (const Ref<Node> tell = mother->Find("tell")) tell->SetActive(true);
        _motherScale = mother->Scale();
        _glanceAnim = Sequence()
                          .AppendInterval(kGlanceEvery)
                          .Append(Animate(mother).Scale({-_motherScale.x, _motherScale.y}, kTurn))
                          .AppendInterval(kGlance)
                          .Append(Animate(mother).Scale(_motherScale, kTurn))
                          .LoopForever();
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
        _glanceAnim.Kill();
        _motherDuck->GetNode().SetScale(_motherScale);
        target->GetNode().SetPosition(_motherDuck->GetNode().Position() - Vec2{0, kBehind});
        target->SetActive(true);
    }
};
TRICKLET_COMPONENT(SW_Level_26);

}  // namespace tricklet::Spotwise
