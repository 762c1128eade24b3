/*
 * Builds a mesh for an image with a hole, or for the hole alone, and animates the hole's shape.
 * The animating `SetTarget` overloads store the fixed values, then give `Play` a function that
 * writes the changing ones and redraws at each step. `BuildMesh` reads those members through
 * `Outline`, whose points come in the corner order of `kCorners`; the triangle indices depend on
 * that order and on each corner having equally many points.
 */
#include "framework/widgets/HollowOutImage.h"

#include <array>

#include "engine/motion/Tween.h"

namespace tricklet::Kestrel {
namespace {

/// The corners of a square around the origin, clockwise from the top right.
constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

}  // namespace

TRICKLET_COMPONENT(HollowOutImage);

void HollowOutImage::Bind(Fields& f) {
    BaseImage::Bind(f);
    f("HollowCircle", HollowCircle)("Reverse", Reverse)("origin", origin)("size", size);
    f("radius", radius)("cornerSize", cornerSize)("precision", precision).Optional("targetRect", targetRect);
}

void HollowOutImage::SetTarget(Vec2 centre, float cornerRadius, int arcPoints) {
    // `HollowCircle`, `cornerSize` and `targetRect` keep their values here, so the radius has no
    // effect on the outline while the hole is a plain rectangle.
    Change(origin, centre);
    Change(radius, cornerRadius);
    Change(precision, arcPoints);
}

void HollowOutImage::SetTarget(Vec2 centre, float startRadius, float endRadius, Vec2 startCornerSize,
                               Vec2 endCornerSize, float seconds, Ref<Node> target, Callback<> onComplete) {
    origin = centre;
    targetRect = target;
    HollowCircle = true;
    // Captures the arguments by value, since the tween goes on calling this after `SetTarget` has
    // returned.
    const auto apply = [=, this](float t) {
        radius = Lerp(startRadius, endRadius, t);
        cornerSize = Lerp(startCornerSize, endCornerSize, t);
    };
    Play(seconds, apply, std::move(onComplete));
}

void HollowOutImage::SetTarget(Vec2 centre, float startRadius, float endRadius, float seconds,
                               Ref<Node> target, Callback<> onComplete) {
    SetTarget(centre, startRadius, endRadius, Vec2(), Vec2(), seconds, target, std::move(onComplete));
}

void HollowOutImage::SetTarget(Vec2 centre, Vec2 startSize, Vec2 endSize, float seconds, Ref<Node> target,
                               Callback<> onComplete) {
    origin = centre;
    targetRect = target;
    HollowCircle = false;
    const auto apply = [=, this](float t) { size = Lerp(startSize, endSize, t); };
    Play(seconds, apply, std::move(onComplete));
}

void HollowOutImage::Play(float seconds, std::function<void(float)> apply, Callback<> onComplete) {
    const auto show = [this, apply = std::move(apply)](float t) {
        apply(t);
        Redraw();
    };
    // Puts the start shape in place at once, without waiting for the tween's first step.
    show(0);
    AnimateValue(0, 1, seconds, show).OnComplete(std::move(onComplete));
}

std::vector<Vec2> HollowOutImage::Outline() const {
    std::vector<Vec2> points;
    if (!HollowCircle) {
        // Dividing by the scale cancels it: a `size.x` of 100 on a node scaled by 2 gives 50 local
        // units, which again cover 100 in the parent. `BuildMesh` rules out a zero scale
        // beforehand.
        const Vec2 half{size.x / Scale().x, size.y / Scale().y};
        for (const Vec2 corner : kCorners) points.push_back(origin + corner * half);
        return points;
    }
    const Vec2 straight{std::max(cornerSize.x, 0.f), std::max(cornerSize.y, 0.f)};
    // Both ends of the arc are added to the points inside it: a `precision` of 25 gives 26
    // segments and 27 points per corner, 108 in all. Zero or less leaves one segment, a straight
    // cut.
    const int segments = std::max(precision, 0) + 1;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= segments; ++i) {
            // Counts quarter turns from straight up. With 2 segments, corner 0 takes 0, 0.5 and 1,
            // that is 0, -45 and -90 degrees, and corner 1 goes on from 1.
            const float quarters =
                static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(segments);
            points.push_back(origin + kCorners[corner] * straight + Vec2{0, radius}.Rotated(-90 * quarters));
        }
    }
    return points;
}

void HollowOutImage::BuildMesh(Mesh& mesh) const {
    if (Scale().x == 0 || Scale().y == 0) return;
    const Rect rect = GetNode().LocalRect();
    const auto add = [&](Vec2 point) {
        const Vec2 inside = point - rect.min;
        // Texture coordinates follow the place within the node's rectangle, so the picture is not
        // distorted by the hole.
        return mesh.AddVertex(point, {inside.x / rect.Size().x, inside.y / rect.Size().y});
    };
    for (const Vec2 point : Outline()) add(point);
    // Taken before further vertices are added: the outline is 0 to `count` - 1, and the centre or
    // outer corners come after it.
    const int count = static_cast<int>(mesh.Vertices().size());

    if (Reverse) {
        const int centre = add(origin);
        for (int i = 0; i < count; ++i) mesh.AddTriangle(centre, i, (i + 1) % count);
        return;
    }
    // Each corner of the hole fans out to the image's corner, and a triangle bridges each side.
    for (const Vec2 corner : kCorners) add(rect.Centre() + corner * rect.Size() / 2);
    // With 108 points, 0 to 26 belong to vertex 108, 27 to 53 to 109, and so on. A plain rectangle
    // has 4 points, one for each outer corner.
    const auto outerCornerOf = [&](int point) { return count + point / (count / 4); };
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        mesh.AddTriangle(next, i, outerCornerOf(i));
        // True where one corner's points end and the next one's begin, such as from 26 to 27, and
        // at the wrap from 107 to 0.
        if (outerCornerOf(next) != outerCornerOf(i))
            mesh.AddTriangle(next, outerCornerOf(i), outerCornerOf(next));
    }
}

}  // namespace tricklet::Kestrel
