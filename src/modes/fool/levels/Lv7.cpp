/*
 * Pushing changes only the cake's x, and on release the distance of its middle from the table's
 * edge picks the outcome. Not past the edge, it is rejected; past it, the level is won and the
 * cake either tips over or drops straight down. Both falls return a tween, to which the same splat
 * and ending are added.
 */
#include "modes/fool/FoolLevel.h"

namespace tricklet::Fool {

/// Push the cake sideways until its middle is past the edge of the table.
class Lv7 : public FoolLevel {
    Ref<Node> head, cake, table, hat;
    Sound lv_7_cake_low;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("head", head)("cake", cake)("table", table)("hat", hat)("lv_7_cake_low", lv_7_cake_low);
    }

    void OnStart() override {
        SetContent(7);
        // ch1 is a piece of the cake with touches of its own, so it can be dragged by itself.
        for (const Ref<Node>& piece : {cake, hat, cake->Find("ch1")}) SetMoveEvent(piece);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != cake) return Drag(obj, gesture);
        cake->SetPosition(cake->Position() + Vec2{gesture.delta.x, 0});
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        const Rect stand = table->WorldBounds();
        const float offset = cake->Position().x - stand.Centre().x;
        // On a table 400 wide, a middle 220 from the centre overhangs by 20; at 200 or less the
        // table still holds it.
        const float overhang = std::abs(offset) - stand.Size().x / 2;
        if (obj != cake || overhang <= 0) return Reject(obj);

        Win();
        // With that overhang of 20, a cake 160 wide tips; beyond 80 no part of it is above the
        // table any more, so it falls straight.
        const bool clear = overhang > cake->WorldBounds().Size().x / 2;
        (clear ? Drop(stand) : TipOver(stand, offset < 0 ? -1 : 1))
            .AppendCallback([this] { Splat(); })
            .AppendInterval(0.5f)
            .AppendCallback([this] { GameOver(); });
    }

    Tween Drop(Rect stand) {
        PlaySound(lv_7_cake_low);
        return Sequence().Append(Animate(cake).MoveY(stand.min.y, 0.3f));
    }

    /// `side` is -1 for the left edge, 1 for the right.
    Tween TipOver(Rect stand, float side) {
        // It lands a quarter of its width back towards the table, whichever edge it went over, as
        // `side` flips the sign.
        const Vec2 landing{cake->Position().x - side * cake->WorldBounds().Size().x / 4, stand.min.y};
        return Sequence()
            .Append(Animate(cake).MoveY(stand.min.y + stand.Size().y / 4, 0.3f))
            .Join(Animate(cake).Rotate(-45 * side, 0.3f))
            .AppendCallback([this] { PlaySound(lv_7_cake_low); })
            .Append(Animate(cake).Move(landing, 0.2f))
            .Join(Animate(cake).Rotate(0, 0.2f));
    }

    void Splat() {
        SwitchLook(head, "h1", "h2");
        SwitchLook(cake, "c1", "c2");
        SwitchLook(cake, "ch1", "ch2");
        PlaySound(lv_1_anger);
    }
};
TRICKLET_COMPONENT_AS(Lv7, "Fool.Lv7");

}  // namespace tricklet::Fool
