/*
 * The spread of two fingers sets the sun's scale between two limits, and only a release at the
 * upper one wins and fades the light in.
 */
#include "modes/fool/FoolLevel.h"

namespace tricklet::Fool {

/// Spread the sun to its full size and let go: the ice cream melts.
class Lv11 : public FoolLevel {
    Ref<Node> man, light, sun, dog, mosquito;
    static constexpr float kSmallest = 0.7f, kLargest = 1.6f;

    void Bind(Fields& f) override {
        FoolLevel::Bind(f);
        f("man", man)("light", light)("sun", sun)("dog", dog)("mosquito", mosquito);
    }

    void OnStart() override {
        SetContent(11);
        for (const Ref<Node>& piece : {sun, dog, mosquito}) SetMoveEvent(piece);
    }

    void OnTouchScale(Ref<Node> obj, const Gesture& gesture, float startDistance) override {
        // The ratio is the scale itself, so each spread starts again from 1: from 100 apart, 160
        // or more gives the full 1.6.
        if (obj == sun)
            sun->SetScale(std::clamp(gesture.twoFingerDistance / startDistance, kSmallest, kLargest));
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        // The clamp hands back kLargest itself, so a full spread meets this limit exactly.
        if (obj != sun || sun->Scale().y < kLargest) return Reject(obj);
        Win();
        light->SetActive(true);
        light->SetOpacity(0);
        Animate(light).FadeAll(1, 0.8f);
        Grumble(man, 0.31f, 1.11f);
    }
};
TRICKLET_COMPONENT_AS(Lv11, "Fool.Lv11");

}  // namespace tricklet::Fool
