#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// The row of parked cars is full wherever one looks. Slide the row along until a free bay shows, and park
/// Mum's car in it.
class Lv6 : public Modes::BaseLevel {
    Ref<Node> cars, road, head, car_mom;
    std::vector<Ref<Node>> targets;

    void Bind(Fields& f) override {
        f("cars", cars)("road", road)("head", head)("car_mom", car_mom)("targets", targets);
    }

    void OnStart() override {
        SetContent(6);
        SetMoveEventOnChildren(cars);
        SetMoveEvent(car_mom);
        SetMoveEvent(road);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj == car_mom) return Drag(obj, gesture);
        if (obj == road) return Scroll(gesture.delta.x);
        // A parked car rocks a little about its place, and no further.
        const Vec2 start = GetGameObjectPos(obj);
        const float x = start.x + GetEventPos(gesture.delta.x);
        obj->SetLocalPosition({std::abs(x - start.x) < 10 ? x : start.x, start.y});
    }

    /// Along by this many screen pixels, but never so far that the row's end comes inside the level.
    void Scroll(float step) {
        const Rect level = GetNode().WorldBounds(), row = road->WorldBounds();
        if (row.min.x + step > level.min.x) {
            step = level.min.x - row.min.x;
        } else if (row.max.x + step < level.max.x) {
            step = level.max.x - row.max.x;
        }
        road->SetPosition(road->Position() + Vec2{step, 0});
        for (const Ref<Node>& car : cars->Children()) {
            car->SetPosition(car->Position() + Vec2{step, 0});
            AddGameObjectPos(car);
        }
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj != car_mom) return;
        Ref<Node> bay;
        for (const Ref<Node>& target : targets) {
            if (target->Contains(car_mom->Position())) bay = target;
        }
        if (!bay) return Reject(car_mom);
        Win();
        Sequence()
            .Append(Animate(car_mom).MoveLocal(car_mom->Parent()->ToLocal(bay->Position()), 0.3f))
            .AppendCallback([this] { SwitchLook(head, "m1", "m2"); })
            .AppendInterval(0.6f)
            .AppendCallback([this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv6, "Mom.Lv6");

}  // namespace tricklet::Mom
