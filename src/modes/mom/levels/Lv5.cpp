#include "engine/draw/Image.h"
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// Give Mum the landline so that she rings her own phone, then tap it where it rings: in her pocket.
class Lv5 : public Modes::BaseLevel {
    Ref<Node> thing, woman, music, hand_phone, target, bag;
    Sound lv_5_back, lv_5_call;

    void Bind(Fields& f) override {
        f("thing", thing)("woman", woman)("music", music)("hand_phone", hand_phone)("target", target)("bag",
                                                                                                      bag);
        f("lv_5_back", lv_5_back)("lv_5_call", lv_5_call);
    }

    void OnStart() override {
        SetContent(5);
        SetMoveEventOnChildren(thing);
        SetMoveEvent(hand_phone);
        SetMoveEvent(target);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != target) Drag(obj, gesture);
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj == target) {
            if (!music->IsActiveSelf()) return;
            SwitchLook(woman, "m2", "m3");
            Win();
            After(0.8f, [this] { GameOver(); });
            return;
        }
        if (obj == hand_phone && woman->Contains(hand_phone->Position())) return Call();
        SendHome(obj);
    }

    void Call() {
        hand_phone->SetActive(false);
        SwitchLook(woman, "m1", "m2");
        PlaySound(lv_5_call);
        After(1.2f, [this] {
            PlaySound(lv_5_back);
            // The pocket turns see-through enough to show the phone in it.
            bag->Children().front()->Get<Image>()->SetAlpha(175.0f / 255);
            music->SetActive(true);
        });
    }
};
TRICKLET_COMPONENT_AS(Lv5, "Mom.Lv5");

}  // namespace tricklet::Mom
