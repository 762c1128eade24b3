/*
 * Turns waypoints into a chain of straight chords with the running distance to each point. The
 * constructor lays the chords through `Extend` and notes where each waypoint falls; `At` then
 * looks a distance up and interpolates within one chord.
 */
#include "engine/motion/Route.h"

namespace tricklet {
namespace {

constexpr int kChordsPerCurve = 24;

/// From `b` to `c`, between their neighbours `a` and `d`.
Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
}

}  // namespace

Route::Route(Vec2 start, const std::vector<Vec2>& waypoints, PathShape shape)
    : points_{start}, distances_{0} {
    std::vector<Vec2> knots = waypoints;
    // A first waypoint under the traveller's feet is reached at once, and must not bend the curve.
    if (!knots.empty() && Distance(knots.front(), start) < 1e-3f) {
        waypointFractions_.push_back(0);
    } else {
        knots.insert(knots.begin(), start);
    }

    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        // The first and last knots have no outer neighbour, so they stand in for it themselves.
        const Vec2 before = knots[i > 0 ? i - 1 : 0], after = knots[std::min(i + 2, knots.size() - 1)];
        for (int chord = 1; shape == PathShape::CatmullRom && chord < kChordsPerCurve; ++chord) {
            Extend(CatmullRom(before, knots[i], knots[i + 1], after,
                              static_cast<float>(chord) / kChordsPerCurve));
        }
        // The knot itself is added, not a computed point, so the line passes exactly through it.
        Extend(knots[i + 1]);
        waypointFractions_.push_back(distances_.back());
    }
    const float length = distances_.back();
    for (float& fraction : waypointFractions_) fraction = length > 0 ? fraction / length : 0;
}

void Route::Extend(Vec2 point) {
    distances_.push_back(distances_.back() + Distance(points_.back(), point));
    points_.push_back(point);
}

Vec2 Route::At(float fraction) const {
    const float distance = Clamp01(fraction) * distances_.back();
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    // Past this check the divisor is above zero, since the search skips points at equal distances.
    // With distances 0, 3 and 7, fraction 0.5 is 3.5, an eighth of the way along the second chord.
    if (next == points_.size()) return points_.back();
    const float from = distances_[next - 1];
    return Lerp(points_[next - 1], points_[next], (distance - from) / (distances_[next] - from));
}

}  // namespace tricklet
