#pragma once

#include <algorithm>
#include <vector>

#include "engine/Fields.h"
#include "engine/motion/Ease.h"

namespace tricklet {

/// A key as a template gives it, with its value still unread.
struct WrittenKey {
    float time;
    Ease ease;
    FieldValue value;
};

/// Reads `{"0": a, "0.2 OutBack": b, "end": c}`, or `[a, b, c]` spread evenly up to `end`, in order of
/// time. A key that names no ease gets `ease`.
std::vector<WrittenKey> ReadKeys(const FieldValue& value, float end, Ease ease);

/// The value at `time` of sorted keys with a `time`, a `value` and the `ease` that leads to them.
template <class Key>
auto Interpolate(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace tricklet
