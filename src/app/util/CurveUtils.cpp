/*
 * Samples a quadratic Bézier curve by interpolating between two interpolated points.
 */
#include "app/util/CurveUtils.h"

namespace tricklet::CurveUtils {

std::vector<Vec2> GetBezierCurveWithThreePoints(int vertexCount, Vec2 point_1, Vec2 point_2, Vec2 point_3) {
    const float step = 1.f / static_cast<float>(std::max(vertexCount, 1));
    std::vector<Vec2> points;
    for (float t = 0; t <= 1; t += step) {
        points.push_back(Lerp(Lerp(point_1, point_2, t), Lerp(point_2, point_3, t), t));
    }
    // Added because rounding in the summed `t` can make the loop stop short of 1. When it does
    // reach 1, the end point repeats.
    points.push_back(point_3);
    return points;
}

}  // namespace tricklet::CurveUtils
