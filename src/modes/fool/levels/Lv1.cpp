/*
 * A one-second loop swaps the paired looks of head and bubble, while a pinch sets the bubble's
 * height and letting go decides the outcome from that height alone. Too tall, and it springs back;
 * flat enough, and the win stops the loop and runs a short timed ending. The squeezing and turning
 * are done on the child "b", so the node that takes the touches keeps its own shape.
 */
#include "modes/fool/FoolLevel.h"

namespace tricklet::Fool {

/// Squeeze the sleeper's bubble flat between two fingers, and let go.
class Lv1 : public FoolLevel {
    Ref<Node> head, bubble, thing;
    Sound lv_1_bizi;
    Tween loopSeq;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("head", head)("bubble", bubble)("thing", thing)("lv_1_bizi", lv_1_bizi);
        f.Handler("OnClickBubble", [this] { OnClickBubble(); });
    }

    void OnStart() override {
        SetContent(1);
        SetMoveEventOnChildren(thing);
        SetMoveEvent(bubble);
        loopSeq = Every(1, [this] { ShowChangeStateAnimation(); });
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != bubble) Drag(obj, gesture);
    }

    void OnTouchScale(Ref<Node> obj, const Gesture& gesture, float startDistance) override {
        if (obj != bubble) return;
        // A tap's wobble may still be turning the skin; it has to stop and its tilt be undone, or
        // it would fight the pinch.
        Animate(Skin()).Kill();
        Skin()->SetRotation(0);
        Skin()->SetScale(
            {Skin()->Scale().x, std::clamp(gesture.twoFingerDistance / startDistance, 0.4f, 1.f)});
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj != bubble) return SendHome(obj);
        // Fingers that start 200 apart and close to 100 give 0.5 and win; at 140 the height is 0.7
        // and it springs back.
        if (Skin()->Scale().y < 0.6f) return PlayBubbleAnimation();
        Animate(Skin()).Scale(1, 0.2f);
    }

    void OnClickBubble() {
        if (!IsOver()) Wobble(Skin(), 15, 0.05f).SetLoops(2);
    }

    void ShowChangeStateAnimation() {
        const bool in = !head->Find("h1")->IsActiveSelf();
        ShowOnly(head, in ? "h1" : "h2");
        ShowOnly(Skin(), in ? "b1" : "b2");
    }

    void PlayBubbleAnimation() {
        Win();
        // Left running, the loop would soon put h1 or h2 back in place of h3.
        loopSeq.Kill();
        PlaySound(lv_1_bizi);
        ShowOnly(head, "h3");
        After(0.3f, [this] {
            PlaySound(lv_1_anger);
            // It bursts as flat as it was squeezed.
            ShowOnly(Skin(), "b3");
        });
        After(0.6f, [this] { GameOver(); });
    }

    Ref<Node> Skin() const { return bubble->Find("b"); }
};
TRICKLET_COMPONENT_AS(Lv1, "Fool.Lv1");

}  // namespace tricklet::Fool
