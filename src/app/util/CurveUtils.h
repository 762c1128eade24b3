#pragma once

#include <vector>

#include "engine/Math.h"

namespace tricklet::CurveUtils {

/// Points along the arc from `point_1` to `point_3` that `point_2` pulls at, in `vertexCount` even steps
/// of its parameter. The last is always `point_3`, which can therefore come twice.
std::vector<Vec2> GetBezierCurveWithThreePoints(int vertexCount, Vec2 point_1, Vec2 point_2, Vec2 point_3);

}  // namespace tricklet::CurveUtils
