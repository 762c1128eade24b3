#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// Move the question in Mum's thought aside: what she wants is under it. Give her that.
class Lv4 : public Modes::BaseLevel {
    Ref<Node> woman, money, thing, qa;
    Sound lv_happy;

    void Bind(Fields& f) override {
        f("woman", woman)("money", money)("thing", thing)("qa", qa)("lv_happy", lv_happy);
    }

    void OnStart() override {
        SetContent(4);
        SetMoveEventOnChildren(thing);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override { Drag(obj, gesture); }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj == money && woman->Contains(money->Position())) {
            Win();
            Sequence()
                .Append(Animate(money).Scale(0, 0.3f))
                .AppendCallback([this] {
                    PlaySound(lv_happy);
                    SwitchLook(woman, "m1", "m2");
                })
                .AppendInterval(0.5f)
                .AppendCallback([this] { GameOver(); });
            return;
        }
        // The question stays wherever it is put.
        if (obj != qa) Reject(obj);
    }
};
TRICKLET_COMPONENT_AS(Lv4, "Mom.Lv4");

}  // namespace tricklet::Mom
