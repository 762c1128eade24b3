/*
 * Builds curves from sorted keys, or from a template's value, and leaves their evaluation to
 * Interpolate.
 */
#include "engine/motion/Curve.h"

#include "engine/motion/Keyframes.h"

namespace tricklet {

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    if (keys_.empty()) throw Error("a curve needs at least one key");
    // Keys with equal times keep their given order, which makes a jump: from that time on, the
    // last of them counts.
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

float Curve::Evaluate(float time) const { return Interpolate(keys_, time); }

void Read(const FieldValue& value, Curve& out) {
    if (value.IsString()) {
        Ease ease{};
        Read(value, ease);
        out = Curve(ease);
        return;
    }
    std::vector<Curve::Key> keys;
    for (const WrittenKey& key : ReadKeys(value, 1, Ease::Linear)) {
        keys.push_back({key.time, static_cast<float>(key.value.Number()), key.ease});
    }
    out = Curve(std::move(keys));
}

}  // namespace tricklet
