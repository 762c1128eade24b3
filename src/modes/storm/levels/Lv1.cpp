#include "modes/template/play/BaseLevel.h"

namespace tricklet::Storm {

/// Hold the girl and the wolf, one finger on each, and pull them apart: she only goes left, he only right.
class Lv1 : public Modes::BaseLevel {
    /// His arm, which goes where he goes.
    Ref<Node> hand, wolf, girl;
    /// Things to pick up that only come back.
    Ref<Node> thing;
    Sound lv_1_anger;
    bool isClickGirl = false, isClickWolf = false;

    void Bind(Fields& f) override {
        f("hand", hand)("wolf", wolf)("girl", girl)("thing", thing)("lv_1_anger", lv_1_anger);
    }

    void OnStart() override {
        SetContent(1);
        SetMoveEventOnChildren(thing);
        SetMoveEvent(wolf);
        SetMoveEvent(girl);
        AddGameObjectPos(hand);
    }

    void OnTouchStart(Ref<Node> obj, const Gesture&) override {
        if (obj == girl) isClickGirl = true;
        if (obj == wolf) isClickWolf = true;
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != girl && obj != wolf) return Drag(obj, gesture);
        if (!isClickGirl || !isClickWolf) return;
        const float step = GetEventPos(gesture.delta.x);
        const float x = obj->LocalPosition().x + step;
        if (!obj->Contains(gesture.position)) return;
        if (obj == girl && x <= GetGameObjectPos(girl).x)
            girl->SetLocalPosition({x, girl->LocalPosition().y});
        if (obj == wolf && x >= GetGameObjectPos(wolf).x) {
            wolf->SetLocalPosition({x, wolf->LocalPosition().y});
            hand->SetLocalPosition(hand->LocalPosition() + Vec2{step, 0});
        }
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj == girl) isClickGirl = false;
        if (obj == wolf) isClickWolf = false;
        if (obj != girl && obj != wolf) return Reject(obj);
        if (isClickGirl || isClickWolf) return;

        if (GetDistance(girl) + GetDistance(wolf) <= 50) {
            for (const Ref<Node>& piece : {girl, wolf, hand}) SendHome(piece);
            return;
        }
        Win();
        PlaySound(lv_1_anger);
        SwitchLook(girl, "g1", "g2");
        SwitchLook(wolf->Find("head"), "w1", "w2");
        After(0.5f, [this] { GameOver(); });
    }

    /// How far it has come from where it stood, across.
    float GetDistance(Ref<Node> obj) const {
        return std::abs(GetGameObjectPos(obj).x - obj->LocalPosition().x);
    }
};
TRICKLET_COMPONENT_AS(Lv1, "Storm.Lv1");

}  // namespace tricklet::Storm
