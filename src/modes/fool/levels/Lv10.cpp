/*
 * The channel and the light are two switches, kept as isGirl and the mask's active state. Each
 * change ends in CheckOver, which wins once the second channel is on and the mask is up, so the
 * order of the two doesn't matter. A channel counts only when its slide has finished, and no new
 * slide starts before then.
 */
#include "modes/fool/FoolLevel.h"

namespace tricklet::Fool {

/// Swipe the television over to the ghost film and switch the light off, in either order.
class Lv10 : public FoolLevel {
    Ref<Node> man, av, hammer, button, mask, eventObj;
    Sound lv_10_jingxia, lv_10_btn;
    bool isMoving = false;
    /// The first channel is on.
    bool isGirl = true;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("man", man)("av", av)("hammer", hammer)("button", button)("mask", mask)("eventObj", eventObj)(
            "lv_10_jingxia", lv_10_jingxia)("lv_10_btn", lv_10_btn);
        f.Handler("ClcikButton", [this] { ClcikButton(); });
    }

    void OnStart() override {
        SetContent(10);
        SetMoveEvent(hammer);
        SetMoveEvent(eventObj);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj == hammer) Drag(obj, gesture);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture& gesture) override {
        if (obj == hammer) return Reject(obj);
        const float swipe = gesture.position.x - gesture.startPosition.x;
        // A sideways movement of 10 or less is too short to be a swipe and is ignored.
        if (!isMoving && std::abs(swipe) > 10) ChangeChannel(swipe < 0 ? -1 : 1);
    }

    /// `side` is where the pictures slide: -1 for left, 1 for right.
    void ChangeChannel(float side) {
        isMoving = true;
        // With two channels, a swipe either way leads to the other one.
        const Ref<Node> shown = av->Find(isGirl ? "a1" : "a2"), incoming = av->Find(isGirl ? "a2" : "a1");
        const float way = side * shown->Size().x;
        // The new picture waits on the side away from the slide: for a swipe to the right over a
        // width of 400 it starts at -400 and ends at 0, while the old one goes to 400.
        incoming->SetLocalPosition({-way, 0});
        Animate(shown).MoveLocalX(way, 0.3f);
        Animate(incoming).MoveLocalX(0, 0.3f).OnComplete([this] {
            isMoving = false;
            isGirl = !isGirl;
            CheckOver();
        });
    }

    void ClcikButton() {
        if (IsOver()) return;
        const bool dark = !mask->IsActiveSelf();
        mask->SetActive(dark);
        ShowOnly(button, dark ? "b2" : "b1");
        PlaySound(lv_10_btn);
        CheckOver();
    }

    void CheckOver() {
        // Slides can still end after the win, and without the IsOver test they could start the
        // ending a second time.
        if (IsOver() || isGirl || !mask->IsActiveSelf()) return;
        Win();
        After(0.8f, [this] {
            PlaySound(lv_10_jingxia);
            SwitchLook(man, "m1", "m2");
        });
        After(1.3f, [this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv10, "Fool.Lv10");

}  // namespace tricklet::Fool
