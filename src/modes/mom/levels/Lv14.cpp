/*
 * Offers two things to do: drag the coffee to Dad, or spread two fingers on Mum. The coffee plays
 * a serving sequence and comes back, with isAnimation blocking touches until it is home. Spreading
 * swaps Mum's look, and letting go of her while she is big wins.
 */
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// Dad lounges and calls for coffee, and the coffee does no good. Mum, spread tall with two fingers, does.
class Lv14 : public Modes::BaseLevel {
    Ref<Node> cofe, mon, man, target_rect, target, stains;
    Sound lv_14_mom_big;
    /// The coffee is being served.
    bool isAnimation = false;

    void Bind(Fields& f) override {
        f("cofe", cofe)("mon", mon)("man", man)("target_rect", target_rect)("target", target)("stains",
                                                                                              stains);
        f("lv_14_mom_big", lv_14_mom_big);
    }

    void OnStart() override {
        SetContent(14);
        SetMoveEvent(cofe);
        SetMoveEvent(mon);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (!isAnimation && obj == cofe) Drag(obj, gesture);
    }

    void OnTouchScale(Ref<Node> obj, const Gesture& gesture, float startTwoFingerDistance) override {
        if (isAnimation || obj != mon) return;
        // The ratio is taken against the distance at the start of the gesture: from 200 apart, 270
        // gives 1.35 and makes her big, while 250 gives 1.25 and does not. Closing the fingers
        // again before letting go makes her small.
        const bool big = gesture.twoFingerDistance / startTwoFingerDistance > 1.3f;
        if (big) PlaySound(lv_14_mom_big);
        mon->Find("m1")->SetActive(!big);
        mon->Find("m2")->SetActive(big);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (isAnimation) return;
        if (obj == mon) {
            // Her active look is the only record of the spread, so a touch that leaves her small
            // ends here without effect.
            if (!mon->Find("m2")->IsActiveSelf()) return;
            FixManState("m3");
            Win();
            After(0.6f, [this] { GameOver(); });
            return;
        }
        if (!target_rect->Contains(cofe->Position())) return SendHome(cofe);
        // Set before the sequence starts and cleared in the last callback, so neither the cup nor
        // Mum responds while the coffee is on its way.
        isAnimation = true;
        ShowCofeAnimation(
            [this] { MoveGameObjectPos(cofe, GetGameObjectPos(cofe), [this] { isAnimation = false; }); });
    }

    /// Dad slurps it, drips it, and wants more.
    void ShowCofeAnimation(std::function<void()> callback) {
        Sequence()
            .Append(Animate(cofe).MoveLocal(cofe->Parent()->ToLocal(target->Position()), 0.3f))
            .AppendCallback([this] {
                SwitchLook(cofe, "c1", "c2");
                FixManState("m2");
                stains->SetActive(true);
            })
            .AppendInterval(1)
            .AppendCallback([this] {
                SwitchLook(cofe, "c2", "c3");
                FixManState("m1");
            })
            .Append(Animate(cofe).MoveLocal(GetGameObjectPos(cofe), 0.3f))
            .AppendCallback(std::move(callback));
    }

    // Shows the child with this name and hides the others, so the caller need not know which look
    // is current. A name that matches no child would hide them all.
    void FixManState(std::string_view look) {
        for (const Ref<Node>& child : man->Children()) child->SetActive(child->Name() == look);
    }
};
TRICKLET_COMPONENT_AS(Lv14, "Mom.Lv14");

}  // namespace tricklet::Mom
