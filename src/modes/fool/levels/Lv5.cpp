#include "modes/fool/FoolLevel.h"

namespace tricklet::Fool {

/// Bruno dodges from hole to hole. Hold the empty one shut, and let go of the toy hammer over the other.
class Lv5 : public FoolLevel {
    Ref<Node> man, mask_left, mask_right, click_left, click_right, woodenStick;
    Sound lv_5_qiaoji, lv_5_yun;
    bool isClickLeft = false, isClickRight = false;
    /// The hole that he is in, from the moment he flees to it.
    Ref<Node> hole;
    Tween flight;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("man", man)("mask_left", mask_left)("mask_right", mask_right)("click_left", click_left)(
            "click_right", click_right)("woodenStick", woodenStick)("lv_5_qiaoji", lv_5_qiaoji)("lv_5_yun",
                                                                                                lv_5_yun);
    }

    void OnStart() override {
        SetContent(5);
        for (const Ref<Node>& piece : {woodenStick, click_left, click_right}) SetMoveEvent(piece);
        hole = man->Parent();
    }

    void OnTouchStart(Ref<Node> obj, const Gesture&) override { SetHeld(obj, true); }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != woodenStick) return;
        Drag(obj, gesture);
        if (IsThreatened() && !IsTrapped()) Flee(IsFasterThan(gesture, 50) ? 0.1f : 0.6f);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj != woodenStick) return SetHeld(obj, false);
        if (IsThreatened() && IsTrapped()) return Bop();
        SendHome(obj);
    }

    void SetHeld(Ref<Node> obj, bool held) {
        if (obj == click_left) isClickLeft = held;
        if (obj == click_right) isClickRight = held;
        ShowLids();
    }

    void ShowLids() {
        click_left->Find("lid")->SetActive(isClickLeft && hole != mask_left);
        click_right->Find("lid")->SetActive(isClickRight && hole != mask_right);
    }

    bool IsTrapped() const { return hole == mask_left ? isClickRight : isClickLeft; }

    /// By the hammer's head, which is its top left corner.
    bool IsThreatened() const {
        const Rect hammer = woodenStick->WorldBounds();
        return hole->Find("event")->Contains({hammer.min.x, hammer.max.y});
    }

    /// He belongs to the other hole at once, dives into the one he was in, which that hole's mask hides,
    /// and rises from the foot of the other: by half its height and two fifths of his own.
    void Flee(float riseSeconds) {
        const Ref<Node> from = hole;
        hole = hole == mask_left ? mask_right : mask_left;
        ShowLids();
        man->SetParent(hole);
        const float rise = GetBaseScale() * (hole->Size().y / 2 + 0.8f * man->Size().y / 2);
        flight.Kill();
        flight = Sequence()
                     .Append(Animate(man).MoveLocal(hole->ToLocal(from->Position()), 0.1f))
                     .AppendCallback([this] { man->SetLocalPosition({}); })
                     .Append(Animate(man).MoveLocal({0, rise}, riseSeconds));
    }

    void Bop() {
        Win();
        flight.Complete();
        KnockTwice(woodenStick, man->Find("knockSpot")->Position(), 0, 30, 0.3f, lv_5_qiaoji)
            .AppendCallback([this] {
                PlaySound(lv_5_yun);
                SwitchLook(man, "h1", "h2");
            })
            .InsertCallback(1.5f, [this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv5, "Fool.Lv5");

}  // namespace tricklet::Fool
