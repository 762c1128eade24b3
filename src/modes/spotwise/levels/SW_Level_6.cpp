#include "modes/spotwise/SWLevelBase.h"

namespace tricklet::Spotwise {

/// The plant grows a stage for each thing it gets: water from the kettle, food from the bag, and the
/// sun once both clouds are off it, in any order. While one is being given, nothing else moves.
class SW_Level_6 : public SWLevelBase {
    bool _didWater = false, _didFertilize = false, _didSunShine = false, _animating = false;
    Ref<SWItemTrigger> sunObj, plantTrigger;
    Ref<SWDragItem> cloud1, cloud2, plantFood, kettle;
    std::vector<Ref<Node>> flowers;
    Ref<Node> fertilize, fertilizePoint, water, waterPoint;

    void Bind(Fields& f) override {
        SWLevelBase::Bind(f);
        f("sunObj", sunObj)("cloud1", cloud1)("cloud2", cloud2)("plantTrigger", plantTrigger)("flowers",
                                                                                              flowers);
        f("plantFood", plantFood)("fertilize", fertilize)("fertilizePoint", fertilizePoint)("kettle", kettle);
        f("water", water)("waterPoint", waterPoint);
        f.State("didWater", _didWater)("didFertilize", _didFertilize)("didSunShine", _didSunShine);
        f.State("animating", _animating);
    }

    void Start() override {
        SWLevelBase::Start();
        water->SetActive(false);
        fertilize->SetActive(false);
        ShowStage();
    }

    void ShowStage() {
        const int done = int{_didWater} + int{_didFertilize} + int{_didSunShine};
        for (std::size_t i = 0; i < flowers.size(); ++i) flowers[i]->SetActive(static_cast<int>(i) == done);
    }

    void OnDrag(const PointerEvent& event) override {
        if (!_animating) SWLevelBase::OnDrag(event);
    }

    void OnEndDrag(const PointerEvent& /*event*/) override {
        if (!DraggingItem()) return;
        if (TryPour(kettle, waterPoint, 60, water, _didWater)) return;
        if (TryPour(plantFood, fertilizePoint, -90, fertilize, _didFertilize)) return;
        if (TrySunshine()) return;
        ShowStage();
        EndDragItem(-1);
    }

    // The kettle or the bag, dropped on the plant, tips over it and pours for a second.
    bool TryPour(const Ref<SWDragItem>& item, const Ref<Node>& point, float tilt, const Ref<Node>& effect,
                 bool& done) {
        if (done || DraggingItem() != item || !plantTrigger->IsInsideObj(&item->GetNode())) return false;
        _animating = true;
        Node& node = item->GetNode();
        node.SetPosition(point->Position());
        node.SetRotation(0);
        Sequence()
            .Append(Animate(&node).Rotate(tilt, 0.5f))
            .AppendCallback([effect] { effect->SetActive(true); })
            .AppendInterval(1)
            .AppendCallback([this, effect, &done] {
                effect->SetActive(false);
                done = true;
                ShowStage();
                EndDragItem(-1);
                _animating = false;
            });
        return true;
    }

    // Whatever was let go, the sun shines once no cloud is in front of it.
    bool TrySunshine() {
        if (_didSunShine || sunObj->IsInsideObj(&cloud1->GetNode()) ||
            sunObj->IsInsideObj(&cloud2->GetNode())) {
            return false;
        }
        _animating = true;
        DelayDoAction(
            [this] {
                _didSunShine = true;
                ShowStage();
                EndDragItem(-1);
                _animating = false;
            },
            0.5f);
        return true;
    }
};
TRICKLET_COMPONENT(SW_Level_6);

}  // namespace tricklet::Spotwise
