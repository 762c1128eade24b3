#pragma once

#include <optional>

#include "engine/Math.h"
#include "platform/phone/Controls.h"

/// Where things are in the window. Its units are the screen's pixels, with the origin at the screen's bottom
/// left, so the strip lies to the right of x = 1080.
namespace tricklet::PhoneLayout {

inline constexpr Rect kScreen{{0, 0}, {1080, 1920}};
inline constexpr Rect kWhole{{0, 0}, {1360, 1920}};
/// The picture of how the phone is held.
inline constexpr Rect kPosture{{1098, 1660}, {1342, 1902}};

Rect ButtonRect(Control control);
std::optional<Control> ButtonAt(Vec2 point);

/// Into the pixels of a window, y up: as large as fits, centred, with the screen's edges on whole pixels.
Affine FitInto(Vec2 windowSize);

}  // namespace tricklet::PhoneLayout
