#pragma once

#include <optional>
#include <string_view>

namespace tricklet {

class FieldValue;

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,          InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,       InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,       InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,          InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The progress at time `t`: exactly 0 up to time 0 and exactly 1 from time 1. Between them, back and
/// elastic eases overshoot.
float Eased(Ease ease, float t);

/// The ease with that name, spelled as above.
std::optional<Ease> ParseEase(std::string_view name);
void Read(const FieldValue& value, Ease& out);

}  // namespace tricklet
