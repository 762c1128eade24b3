/*
 * Lays the strip's buttons out in two columns below the picture of the phone, and fits the whole
 * layout into a window. Hit tests ask the same `ButtonRect` that places the buttons, so the two
 * can't drift apart.
 */
#include "platform/phone/PhoneLayout.h"

namespace tricklet::PhoneLayout {
namespace {

constexpr Vec2 kButtonSize{116, 156};
constexpr float kGap = 12, kGroupGap = 26;

}  // namespace

Rect ButtonRect(Control control) {
    const std::size_t index = IndexOf(control), row = index / 2, column = index % 2;
    // Counts the control itself, so the first button of a group already lies below the group's
    // gap. A group must begin in the left column, or its first row would be uneven.
    const auto groups = std::count_if(kControls.begin(), kControls.begin() + index + 1,
                                      [](const ControlInfo& info) { return info.startsGroup; });
    const Vec2 corner{kPosture.min.x + float(column) * (kButtonSize.x + kGap),
                      kPosture.min.y - float(row + 1) * (kButtonSize.y + kGap) - float(groups) * kGroupGap};
    return {corner, corner + kButtonSize};
}

std::optional<Control> ButtonAt(Vec2 point) {
    for (const ControlInfo& info : kControls) {
        if (ButtonRect(info.control).Contains(point)) return info.control;
    }
    return {};
}

Affine FitInto(Vec2 windowSize) {
    const Vec2 whole = kWhole.Size();
    const float fit = std::min(windowSize.x / whole.x, windowSize.y / whole.y);
    // The height is rounded to whole pixels: a 700 x 1000 window fits 988.2, which becomes 988,
    // with margins of 0 and 6. The floor of one pixel keeps the scale above zero in an empty
    // window.
    const float scale = std::max(1.f, std::round(fit * whole.y)) / whole.y;
    const Vec2 margin = (windowSize - whole * scale) / 2;
    return Affine::FromPose({std::round(margin.x), std::round(margin.y)}, 0, {scale, scale});
}

}  // namespace tricklet::PhoneLayout
