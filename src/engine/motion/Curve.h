#pragma once

#include <vector>

#include "engine/motion/Ease.h"

namespace tricklet {

/// A number that changes with time. Values are not clamped; before the first key and after the last
/// it holds still. By default it rises evenly from (0, 0) to (1, 1).
///
/// As a field: an ease (`"OutBack"`), values spread evenly over times 0 to 1 (`[0, 1, 1, 0]`), or
/// values by time, each with the ease that leads to it (`{"0": 0, "0.2 OutQuad": 1.1, "1": 1}`).
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        /// How the curve gets here from the key before.
        Ease ease = Ease::Linear;
    };

    Curve() : Curve(Ease::Linear) {}
    explicit Curve(Ease ease) : keys_{{0, 0}, {1, 1, ease}} {}
    /// At least one key, in any order.
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

void Read(const FieldValue& value, Curve& out);

}  // namespace tricklet
