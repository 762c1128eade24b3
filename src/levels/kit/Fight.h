#pragma once

#include <algorithm>
#include <vector>

#include "engine/Random.h"
#include "engine/ui/Slider.h"
#include "levels/kit/HitEffect.h"

namespace tricklet {

/// The health of an opponent in a fight, shown on a gauge from 0 to 1. Ordinary blows lower it, never
/// below a floor; only the final blow empties the gauge.
struct HealthBar {
    Ref<Slider> bar;
    float hpValue = 1;

    void Fill() {
        hpValue = 1;
        bar->SetValue(hpValue);
    }
    /// An ordinary blow of `amount`: the health drops by it, but stops at `floor`.
    void Lose(float amount, float floor) {
        hpValue = std::max(hpValue - amount, floor);
        bar->SetValue(hpValue);
    }
    /// The final blow shows an empty gauge, whatever the health was.
    void Empty() { bar->SetValue(0); }
};

/// An ordinary blow: a small number that floats along `way` (two nodes, from and to), a short splash and a
/// short shake. `dirtStrength` is how strongly the overlay flashes.
inline HitEffect::Blow OrdinaryBlow(int number, const std::vector<Ref<Node>>& way, float dirtStrength = 1) {
    return {.number = number,
            .from = way.at(0)->Position(),
            .to = way.at(1)->Position(),
            .dirtStrength = dirtStrength};
}

/// The final blow: "-9999" three times as large, a long splash and a long shake.
inline HitEffect::Blow FinalBlow(const std::vector<Ref<Node>>& way) {
    constexpr float kSeconds = 0.8f;
    return {.number = 9999,
            .textScale = 3,
            .from = way.at(0)->Position(),
            .to = way.at(1)->Position(),
            .splashSeconds = kSeconds,
            .dirtSeconds = kSeconds,
            .shakeSeconds = kSeconds};
}

/// The light blow of the fights that lower the health by half a hundredth a point: 1 or 2 points float off
/// `on` along `way`, and the health drops by them, never below `floor`.
inline void LightBlow(HitEffect& hit, HealthBar& health, Ref<Node> on, const std::vector<Ref<Node>>& way,
                      float floor) {
    constexpr float kPointsPerHealth = 200, kDirtStrength = 0.7f;
    const int damage = Random::Int(1, 3);
    hit.Play(on, OrdinaryBlow(damage, way, kDirtStrength));
    health.Lose(static_cast<float>(damage) / kPointsPerHealth, floor);
}

}  // namespace tricklet
