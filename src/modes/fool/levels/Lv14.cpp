/*
 * Sideways movements on the bulb count as strokes, one for each touch, and each lowers it a step.
 * The last one wins, and Fall starts when that step has ended. isDone blocks further strokes until
 * the finger lifts, while doCount carries over from touch to touch. The other things can be
 * dragged and are rejected on release, without any effect on the win.
 */
#include "modes/fool/FoolLevel.h"

namespace tricklet::Fool {

/// Unscrew the bulb with two sideways strokes, lifting the finger between them.
class Lv14 : public FoolLevel {
    Ref<Node> man, light_obj, light_bulb, thing, mask, eye, knockSpot;
    Sound lv_14_ning, lv_14_duandian, lv_14_zatou;
    static constexpr int kStrokes = 2;
    int doCount = 0;
    /// This touch has made its stroke.
    bool isDone = false;
    Tween turning;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("man", man)("light_obj", light_obj)("light_bulb", light_bulb)("thing", thing)("mask", mask)(
            "eye", eye)("knockSpot", knockSpot)("lv_14_ning", lv_14_ning)("lv_14_duandian", lv_14_duandian)(
            "lv_14_zatou", lv_14_zatou);
    }

    void OnStart() override {
        SetContent(14);
        SetMoveEventOnChildren(thing);
        SetMoveEvent(light_bulb);
    }

    void OnTouchStart(Ref<Node> obj, const Gesture&) override {
        if (obj != light_bulb) obj->BringToFront();
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != light_bulb) return Drag(obj, gesture);
        const float across = std::abs(gesture.delta.x);
        // Judged on a single movement, not on the whole drag: 8 across and 3 down is a stroke if
        // the 8 still exceeds 5 after GetEventPos.
        if (!isDone && across > std::abs(gesture.delta.y) && GetEventPos(across) > 5) Unscrew();
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj == light_bulb) {
            // Returning before Reject keeps the bulb at the height it has reached.
            isDone = false;
            return;
        }
        // The spot has to be read before Reject sends the thing back.
        if (obj->Name() == "coffe") Spill(obj->Position());
        Reject(obj);
    }

    void Spill(Vec2 point) {
        for (const Ref<Node>& item : thing->Children()) {
            // Things without a "w" can't be stained and are passed over.
            const Ref<Node> stain = item->Find("w");
            if (stain && item->Contains(point)) stain->SetActive(true);
        }
    }

    void Unscrew() {
        isDone = true;
        PlaySound(lv_14_ning);
        // The step before must be finished first, since the next is measured from the present
        // height: from 100 the bulb goes to 80 and then 60, but a stroke made at 90 would take it
        // to 70.
        turning.Complete();
        turning = Animate(light_bulb).MoveLocalY(light_bulb->LocalPosition().y - 20, 0.3f);
        if (++doCount < kStrokes) return;
        Win();
        turning.OnComplete([this] { Fall(); });
    }

    void Fall() {
        light_obj->SetActive(false);
        mask->SetActive(true);
        PlaySound(lv_14_duandian);
        SwitchLook(light_bulb, "l1", "l2");
        const Ref<Node> bulb = light_bulb->Find("l2");
        // The fall takes 0.3 seconds and the tilt 0.05, so GameOver at 0.85 comes half a second
        // after his look changes.
        Sequence()
            .Append(Animate(bulb).MoveY(knockSpot->Position().y, 0.3f).SetEase(Ease::InQuad))
            .AppendCallback([this] { PlaySound(lv_14_zatou); })
            .Append(Animate(bulb).Rotate(90, 0.05f))
            .AppendCallback([this] {
                SwitchLook(man, "h1", "h2");
                eye->SetActive(true);
            })
            .InsertCallback(0.85f, [this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv14, "Fool.Lv14");

}  // namespace tricklet::Fool
