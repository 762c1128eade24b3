#include <algorithm>

#include "modes/template/play/BaseLevel.h"

namespace tricklet::Storm {

/// Hold the girl and the wolf, one finger on each, and pull them apart: she only goes left, he only right.
/// Pulled with one finger, she strains on his arm like on a rubber band and snaps back to him.
class Lv1 : public Modes::BaseLevel {
    /// How much of the finger's pull her picture follows, and how far at most.
    static constexpr float kGive = 0.35f, kMostGive = 60;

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
        if (isClickGirl && isClickWolf) SnapBack();
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj != girl && obj != wolf) return Drag(obj, gesture);
        if (obj == girl && !isClickWolf) return Strain(gesture);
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
        if (obj == girl) SnapBack();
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

    /// Only her picture leans after the finger, and his arm stretches to keep hold: she herself stays put.
    void Strain(const Gesture& gesture) {
        const float pull = (gesture.position.x - girl->Position().x) / GetBaseScale();
        Lean(std::clamp(pull * kGive, -kMostGive, 0.f));
    }

    void Lean(float by) {
        girl->Find("g1")->SetLocalPosition({by, 0});
        // The arm keeps its shoulder end where it was.
        const Ref<Node> arm = hand->Find("arm");
        arm->SetLocalPosition({by / 2, 0});
        arm->SetScale({1 - by / hand->Size().x, 1});
    }

    void SnapBack() {
        const Ref<Node> look = girl->Find("g1");
        const float from = look->LocalPosition().x;
        if (from == 0) return;
        Animate(look).MoveLocalX(0, 0.3f).SetEase(Ease::OutBack);
        const Ref<Node> arm = hand->Find("arm");
        Animate(arm).MoveLocalX(0, 0.3f).SetEase(Ease::OutBack);
        Animate(arm).Scale(1, 0.3f).SetEase(Ease::OutBack);
    }

    /// How far it has come from where it stood, across.
    float GetDistance(Ref<Node> obj) const {
        return std::abs(GetGameObjectPos(obj).x - obj->LocalPosition().x);
    }
};
TRICKLET_COMPONENT_AS(Lv1, "Storm.Lv1");

}  // namespace tricklet::Storm
