#include "engine/input/Input.h"
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// A monkey ran off with Mum's clothes while she swam. Shake a coconut down onto the rock, and give her its
/// halves and the bush to wear.
class Lv15 : public Modes::BaseLevel {
    Ref<Node> mom, stone, thing, grass;
    Sound lv_happy, lv_15_cao, lv_15_yezi;
    /// A delivery is under way.
    bool isAnaimtion = false;
    /// The phone has been shaken.
    bool isRight = false;
    /// Both are needed, the coconut shaken down first.
    bool thingGiven = false, grassGiven = false;

    void Bind(Fields& f) override {
        f("mom", mom)("stone", stone)("thing", thing)("grass", grass)("lv_happy", lv_happy)(
            "lv_15_cao", lv_15_cao)("lv_15_yezi", lv_15_yezi);
        f.State("isRight", isRight);
    }

    void OnStart() override {
        SetContent(15);
        SetMoveEvent(stone);
        SetMoveEvent(grass);
    }

    void Update() override {
        if (IsOver() || isRight) return;
        const Vec3 a = Input::I().Acceleration();
        if (a.x * a.x + a.y * a.y + a.z * a.z <= 2) return;
        isRight = true;
        ShowThing();
    }

    /// Down from the palm to just below the rock, where it cracks in two.
    void ShowThing() {
        thing->SetActive(true);
        const float below = (stone->Size().y + thing->Size().y) * GetBaseScale() * 0.5f;
        const float y = thing->Parent()->ToLocal(stone->Position() - Vec2{0, below}).y;
        Animate(thing).MoveLocalY(y, 0.3f).OnComplete([this] {
            for (const char* half : {"t1", "t2"}) thing->Find(half)->SetActive(true);
            thing->Find("t3")->SetActive(false);
            SetMoveEvent(thing);
        });
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (!isAnaimtion) Drag(obj, gesture);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (isAnaimtion) return;
        const bool onMum = mom->Contains(obj->Position());
        if (obj == thing) {
            if (onMum) Deliver(thing, lv_15_yezi);
        } else if (obj == grass && onMum) {
            Deliver(grass, lv_15_cao);
        } else {
            Reject(obj);
        }
    }

    void Deliver(Ref<Node> obj, const Sound& clip) {
        isAnaimtion = true;
        PlaySound(clip);
        (obj == thing ? thingGiven : grassGiven) = true;
        Sequence()
            .Append(Animate(obj).MoveLocal(obj->Parent()->ToLocal(mom->Position()), 0.3f))
            .Join(Animate(obj).Scale(0, 0.3f))
            .AppendCallback([this, obj] {
                if (obj == thing) SwitchLook(mom, "m1", "m2");
                isAnaimtion = false;
            })
            .AppendInterval(0.5f)
            .AppendCallback([this, obj] {
                obj->SetActive(false);
                CheckOver();
            });
    }

    void CheckOver() {
        if (IsOver() || !thingGiven || !grassGiven) return;
        Win();
        for (const char* look : {"m1", "m2"}) mom->Find(look)->SetActive(false);
        mom->Find("m3")->SetActive(true);
        PlaySound(lv_happy);
        After(0.8f, [this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv15, "Mom.Lv15");

}  // namespace tricklet::Mom
