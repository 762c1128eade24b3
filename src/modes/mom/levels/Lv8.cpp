#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// Mum's trousers hang with their back to us, where two tears can be sewn to no end. Swipe them round to
/// their front and sew up the tear in the crotch.
class Lv8 : public Modes::BaseLevel {
    Ref<Node> pants, pant_1, pant_2, needle;
    Sound lv_8_kuzi;

    void Bind(Fields& f) override { f("pants", pants)("needle", needle)("lv_8_kuzi", lv_8_kuzi); }

    void OnStart() override {
        SetContent(8);
        SetMoveEvent(pants);
        SetMoveEvent(needle);
        pant_1 = pants->Find("p1");
        pant_2 = pants->Find("p2");
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj == needle) Drag(obj, gesture);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture& gesture) override {
        if (obj == pants) {
            if (std::abs(gesture.position.x - gesture.startPosition.x) <= 50) return;
            const bool front = pant_2->IsActiveSelf();
            pant_1->SetActive(front);
            pant_2->SetActive(!front);
            return;
        }
        if (pant_1->IsActiveSelf()) {
            SewIfOn(pant_1->Children().front(), gesture.position);
        } else if (pant_2->IsActiveSelf()) {
            if (!SewIfOn(pant_2->Find("left"), gesture.position))
                SewIfOn(pant_2->Find("right"), gesture.position);
        }
        SendHome(needle);
    }

    /// Sews the tear if it is still open and the needle was let go on it.
    bool SewIfOn(Ref<Node> tear, Vec2 finger) {
        if (tear->Find("s2")->IsActiveSelf() || !IsContains(tear, finger)) return false;
        PlaySound(lv_8_kuzi);
        SwitchLook(tear, "s1", "s2");
        CheckOver();
        return true;
    }

    bool IsContains(Ref<Node> tear, Vec2 finger) const {
        return tear->Contains(finger) || tear->Contains(needle->Position());
    }

    /// Only the crotch counts.
    void CheckOver() {
        if (!pant_1->Children().front()->Find("s2")->IsActiveSelf()) return;
        Win();
        After(1, [this] { GameOver(); });
    }
};
TRICKLET_COMPONENT_AS(Lv8, "Mom.Lv8");

}  // namespace tricklet::Mom
