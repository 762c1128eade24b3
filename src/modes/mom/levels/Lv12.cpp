/*
 * Swaps Mum between two poses as a finger drags over target_rect, and shows the bracelet with the
 * raised one. A tap on the bracelet, which arrives through the handler named in Bind, wins. The
 * carpet and the loose things can be dragged about as distractions, and the boxes flip between
 * shut and open.
 */
#include "engine/ui/Button.h"
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// The bracelet is on the wrist of the hand that Mum keeps down. Lift it, and tap the bracelet.
class Lv12 : public Modes::BaseLevel {
    Ref<Node> carpet, thing, mom, target_rect, target;
    /// Jewellery boxes that open and shut, empty.
    std::vector<Ref<Node>> boxes;
    Sound lv_12_move;
    bool playMusic = true;

    void Bind(Fields& f) override {
        f("carpet", carpet)("thing", thing)("mom", mom)("target_rect", target_rect)("target", target);
        f("boxes", boxes)("lv_12_move", lv_12_move);
        f.Handler("OnClickTarget", [this] { OnClickTarget(); });
    }

    void OnStart() override {
        SetContent(12);
        SetMoveEvent(target_rect);
        SetMoveEvent(carpet);
        SetMoveEventOnChildren(thing);
        for (const Ref<Node>& box : boxes)
            box->Get<Button>()->onClick.Connect(this, [box] { OnClickBox(box); });
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != target_rect) return Drag(obj, gesture);
        const float dy = GetEventPos(gesture.delta.y);
        // Moves of 10 or less leave the pose alone, so a slow drag or a trembling finger does not
        // flip it.
        if (std::abs(dy) <= 10) return;
        // The sound plays once per touch; OnTouchEnd arms it again.
        if (std::exchange(playMusic, false)) PlaySound(lv_12_move);
        mom->Find("m1")->SetActive(dy < 0);
        mom->Find("m2")->SetActive(dy > 0);
        target->SetActive(dy > 0);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        playMusic = true;
        if (obj != target_rect) Reject(obj);
    }

    void OnClickTarget() {
        if (IsOver()) return;
        Win();
        GameOver();
    }

    static void OnClickBox(Ref<Node> box) {
        const Ref<Node> shut = box->Find("b1"), open = box->Find("b2");
        // Both lines read the state of `open`, so `shut` must be set first: after the flip it
        // would get the same state as `open`, not the opposite.
        shut->SetActive(open->IsActiveSelf());
        open->SetActive(!open->IsActiveSelf());
    }
};
TRICKLET_COMPONENT_AS(Lv12, "Mom.Lv12");

}  // namespace tricklet::Mom
