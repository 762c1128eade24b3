/*
 * Tells which tree a node is in, converts to metres, and answers questions about convex shapes:
 * whether they overlap, when a moving one hits, and how an outline splits into triangles.
 * `Overlap` and `Sweep` both rest on `GapBetween`, which measures the distance between two shapes
 * with Box2D. `Triangulate` uses `Area` to settle the direction of the outline before it cuts.
 * Nothing here keeps state between calls.
 */
#include "engine/physics/Geometry.h"

#include <array>

#include <box2d/b2_distance.h>

#include "engine/Scene.h"

namespace tricklet {

std::optional<Space> SpaceOf(const Node& node) {
    if (node.IsUnder(&Scene::I().Canvas())) return Space::Canvas;
    if (node.IsUnder(&Scene::I().World())) return Space::World;
    return {};
}

Affine ToMetres(const Node& node, Space space) {
    const float scale = MetresPerUnit(space);
    // The scaling comes last: on the canvas, a point at 250 pixels in world space lands at 2.5
    // metres.
    return Affine{{scale, 0}, {0, scale}, {}} * node.ToWorld();
}

namespace Geometry {
namespace {

// Metres. `Sweep` closes in by steps and may not reach an exact zero.
constexpr float kTouching = 1e-4f;

struct Gap {
    float distance;
    /// From the first shape towards the second.
    Vec2 direction;
};

/// What `b2TestOverlap` measures, without the skin that Box2D's polygons wear, and for shapes of any
/// size: its polygon class refuses those that an animation has scaled to nearly nothing.
Gap GapBetween(const ConvexShape& a, Vec2 shift, const ConvexShape& b) {
    // Neither shape may have more points than these hold.
    std::array<b2Vec2, b2_maxPolygonVertices> pointsA, pointsB;
    const auto convert = [](Vec2 point) { return b2Vec2(point.x, point.y); };
    std::ranges::transform(a.points, pointsA.begin(), convert);
    std::ranges::transform(b.points, pointsB.begin(), convert);

    b2DistanceInput input;
    input.proxyA.Set(pointsA.data(), static_cast<int>(a.points.size()), a.radius);
    input.proxyB.Set(pointsB.data(), static_cast<int>(b.points.size()), b.radius);
    input.transformA.Set(convert(shift), 0);
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const b2Vec2 across = output.pointB - output.pointA;
    // Without a gap the direction means nothing, so callers look at the distance first.
    return {output.distance, Vec2{across.x, across.y}.Normalized()};
}

Rect Bounds(const ConvexShape& shape) {
    Rect bounds{shape.points.front(), shape.points.front()};
    for (const Vec2 point : shape.points) {
        bounds.min = {std::min(bounds.min.x, point.x - shape.radius),
                      std::min(bounds.min.y, point.y - shape.radius)};
        bounds.max = {std::max(bounds.max.x, point.x + shape.radius),
                      std::max(bounds.max.y, point.y + shape.radius)};
    }
    return bounds;
}

bool IsLeftOf(Vec2 from, Vec2 to, Vec2 point) { return Cross(to - from, point - from) > 0; }

bool CrossesItself(std::span<const Vec2> outline) {
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Vec2 a = outline[i], b = outline[(i + 1) % count], c = outline[j], d = outline[j + 1];
            // Strict on both sides, so neighbouring edges, which share a corner, do not count as
            // crossing.
            if (Cross(b - a, c - a) * Cross(b - a, d - a) < 0 &&
                Cross(d - c, a - c) * Cross(d - c, b - c) < 0)
                return true;
        }
    }
    return false;
}

}  // namespace

bool Overlap(std::span<const ConvexShape> a, std::span<const ConvexShape> b) {
    for (const ConvexShape& first : a) {
        const Rect bounds = Bounds(first);
        for (const ConvexShape& second : b) {
            // The bounds are compared first, as that is far cheaper than measuring the gap.
            if (bounds.Overlaps(Bounds(second)) && GapBetween(first, {}, second).distance < kTouching)
                return true;
        }
    }
    return false;
}

std::optional<float> Sweep(const ConvexShape& moving, Vec2 travel, const ConvexShape& fixed) {
    // Each round advances to the plane that separates the two, which can never be too far.
    constexpr int kMostRounds = 32;
    float fraction = 0;
    // A hit at the very end of the travel, a fraction of 1, still counts.
    for (int round = 0; round < kMostRounds && fraction <= 1; ++round) {
        const Gap gap = GapBetween(moving, travel * fraction, fixed);
        if (gap.distance < kTouching) return fraction;
        const float approach = Dot(travel, gap.direction);
        // It moves away or alongside, so the two can no longer meet.
        if (approach <= 0) break;
        // With a gap of 4 and a travel of 10 straight towards it, the fraction grows by 0.4.
        fraction += gap.distance / approach;
    }
    return {};
}

// Adds up a fan of triangles from the first corner. The unit square gives 1 + 1, halved to 1.
float Area(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> outline) {
    if (CrossesItself(outline)) return {};
    // The ear test below works only on an anticlockwise outline.
    if (Area(outline) < 0) std::ranges::reverse(outline);

    // Cuts off the second corner whenever no other point lies in it, else tries the next.
    std::vector<std::vector<Vec2>> triangles;
    for (std::size_t failures = 0; outline.size() >= 3;) {
        const Vec2 a = outline[0], b = outline[1], c = outline[2];
        const bool straight = Cross(b - a, c - a) == 0;
        const bool isEar =
            IsLeftOf(a, b, c) && std::none_of(outline.begin() + 3, outline.end(), [&](Vec2 point) {
                // A point on the triangle's edge counts as inside.
                return !IsLeftOf(b, a, point) && !IsLeftOf(c, b, point) && !IsLeftOf(a, c, point);
            });
        if (isEar) triangles.push_back({a, b, c});
        // A straight corner goes without a triangle, as it has no area.
        if (isEar || straight) {
            outline.erase(outline.begin() + 1);
            failures = 0;
        } else if (++failures > outline.size()) {
            // A whole round without an ear: more turning would change nothing.
            return {};
        } else {
            std::ranges::rotate(outline, outline.begin() + 1);
        }
    }
    return triangles;
}

}  // namespace Geometry

}  // namespace tricklet
