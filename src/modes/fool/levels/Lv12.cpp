/*
 * Letting the box go with its middle inside dstNode wins, and Scold begins only when the box has
 * finished its last short move onto that spot. Before the win the water sound repeats and a tap on
 * the old man changes his look for a moment. Both timers are ended at the win, so neither cuts
 * into the ending.
 */
#include "modes/fool/FoolLevel.h"

namespace tricklet::Fool {

/// Move the red box from the sign that forbids drinking onto the one about washing hands.
class Lv12 : public FoolLevel {
    Ref<Node> oldMan, youngMan, dstNode, target, stone;
    Sound lv_12_baoan, lv_12_weiqu, lv_8_penshui;
    /// Ends his look round after a tap.
    Tween sequence;
    Tween water;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("oldMan", oldMan)("youngMan", youngMan)("dstNode", dstNode)("target", target)("stone", stone)(
            "lv_12_baoan", lv_12_baoan)("lv_12_weiqu", lv_12_weiqu)("lv_8_penshui", lv_8_penshui);
        f.Handler("OnClickOldMan", [this] { OnClickOldMan(); });
    }

    void OnStart() override {
        SetContent(12);
        SetMoveEvent(stone);
        SetMoveEvent(target);
        PlaySound(lv_8_penshui);
        water = Every(2, [this] { PlaySound(lv_8_penshui); });
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != stone) return Drag(obj, gesture);
        // Too heavy to lift: it only jiggles.
        const float push = GetEventPos(gesture.delta.x);
        // Counted from GetGameObjectPos and not from where the stone is now, so pushes don't add
        // up: a push of 12 shifts it by 12, one of 40 not at all.
        stone->SetLocalPosition(GetGameObjectPos(stone) + Vec2{std::abs(push) < 30 ? push : 0, 0});
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj != target || !dstNode->Contains(target->Position())) return Reject(obj);
        Win();
        // This also drops the callback that would end a tap's look, so he may be left at m2 until
        // Scold puts m1 back.
        sequence.Kill();
        water.Kill();
        StopSound();
        Animate(target).Move(dstNode->Position(), 0.3f).OnComplete([this] { Scold(); });
    }

    void OnClickOldMan() {
        if (IsOver()) return;
        ShowOnly(oldMan, "m2");
        // Another tap restarts the wait, so the look lasts 0.6 seconds from the latest one.
        sequence.Kill();
        sequence = Sequence().InsertCallback(0.6f, [this] { ShowOnly(oldMan, "m1"); });
    }

    void Scold() {
        ShowOnly(oldMan, "m1");
        youngMan->SetActive(true);
        // Set in the same step as the node is shown, so that he doesn't flash up before the fade.
        youngMan->SetOpacity(0);
        Animate(youngMan).FadeAll(1, 0.3f);
        After(0.3f, [this] { PlaySound(lv_12_baoan); });
        After(0.8f, [this] {
            PlaySound(lv_12_weiqu);
            ShowOnly(oldMan, "m3");
        });
        After(1.4f, [this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv12, "Fool.Lv12");

}  // namespace tricklet::Fool
