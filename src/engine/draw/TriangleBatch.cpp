/*
 * Turns meshes into clipped, tinted triangles in target space and gathers them until the texture
 * or the blend changes. Add places the vertices, sends each triangle through AddTriangle, which
 * cuts it by the clip planes, and lets Emit write the corners that are left; slanted shapes also
 * get a soft skirt by the same path. Clip and region are applied as vertices are added, so neither
 * needs a new draw call when it changes within one texture. What is pending reaches the recording
 * with Flush.
 */
#include "engine/draw/TriangleBatch.h"

#include <array>

namespace tricklet {
namespace {

Mesh::Vertex Between(const Mesh::Vertex& a, const Mesh::Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

}  // namespace

// True when one plane has all four corners on or beyond its edge. A rectangle that is outside but
// not cut off by any single plane gives false, which costs clipping but loses nothing. Without
// planes nothing is hidden.
bool TriangleBatch::Hides(Rect rect, const Affine& toTarget) const {
    const std::array corners{toTarget.Point(rect.min), toTarget.Point({rect.min.x, rect.max.y}),
                             toTarget.Point(rect.max), toTarget.Point({rect.max.x, rect.min.y})};
    return std::ranges::any_of(clip, [&](const HalfPlane& plane) {
        return std::ranges::none_of(corners, [&](Vec2 corner) { return plane.Depth(corner) > 0; });
    });
}

void TriangleBatch::Add(const Mesh& mesh, const Affine& toTarget, Color tint,
                        const TextureCache::Region& region, Renderer::Blend blend) {
    // Must precede the two assignments, since Flush draws with the old texture and blend.
    if (region.texture != region_.texture || blend != blend_) Flush();
    region_ = region;
    blend_ = blend;

    placed_.clear();
    for (const Vertex& vertex : mesh.Vertices()) {
        placed_.push_back({toTarget.Point(vertex.position), vertex.uv, vertex.color * tint});
    }
    const std::vector<int>& indices = mesh.Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        AddTriangle(placed_[indices[i]], placed_[indices[i + 1]], placed_[indices[i + 2]]);
    }
    if (!mesh.IsUpright() || !toTarget.KeepsUpright()) {
        AddSoftEdges(indices);
    }
}

/// Gives an outline that slants anywhere a skirt one pixel wide that fades out. Its straight stretches get
/// one too, or they would stand back from the curves that they join.
void TriangleBatch::AddSoftEdges(const std::vector<int>& indices) {
    struct Edge {
        std::array<float, 4> ends;
        int from, to, opposite;
    };
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const std::size_t first = i - i % 3;
        // The edge from this corner to the next in its triangle, and the corner facing it. For i =
        // 5 the triangle starts at 3, so the edge runs from the corner at 5 to that at 3, opposite
        // 4.
        const int from = indices[i], to = indices[first + (i + 1) % 3],
                  opposite = indices[first + (i + 2) % 3];
        const Vec2 a = placed_[from].position, b = placed_[to].position;
        const bool hasArea = std::abs(Cross(b - a, placed_[opposite].position - a)) > 0;
        // A flat triangle has no inner side to tell outwards from, and its edges could pair with
        // real outline edges and hide them.
        if (!hasArea) continue;
        // The smaller of both directions, so that neighbours running along an edge in opposite
        // ways get equal ends. Positions are compared, not indices, so separate vertices at one
        // place still match.
        edges.push_back(
            {std::min(std::array{a.x, a.y, b.x, b.y}, std::array{b.x, b.y, a.x, a.y}), from, to, opposite});
    }
    std::ranges::sort(edges, {}, &Edge::ends);

    std::vector<Edge> outline;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Edge& edge = edges[i];
        // After sorting, equal edges are adjacent. One that occurs more than once lies between
        // triangles, and each copy is left out.
        const bool inner = (i > 0 && edges[i - 1].ends == edge.ends) ||
                           (i + 1 < edges.size() && edges[i + 1].ends == edge.ends);
        if (!inner) outline.push_back(edge);
    }
    const auto slants = [&](const Edge& edge) {
        return !IsLevelOrPlumb(placed_[edge.to].position - placed_[edge.from].position);
    };
    if (std::ranges::none_of(outline, slants)) return;

    for (const Edge& edge : outline) {
        const Vertex &a = placed_[edge.from], &b = placed_[edge.to];
        const Vec2 along = (b.position - a.position).Normalized();
        const bool insideIsLeft = Cross(along, placed_[edge.opposite].position - a.position) > 0;
        // An edge along {1, 0} with its triangle above gets {0, -1}.
        const Vec2 outward = insideIsLeft ? Vec2{along.y, -along.x} : Vec2{-along.y, along.x};
        const Vertex outerA{a.position + outward, a.uv, a.color.WithAlpha(0)};
        const Vertex outerB{b.position + outward, b.uv, b.color.WithAlpha(0)};
        AddTriangle(a, b, outerB);
        AddTriangle(outerB, outerA, a);
    }
}

void TriangleBatch::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    polygon_.assign({a, b, c});
    for (const HalfPlane& plane : clip) {
        // Tests the original corners: if the whole triangle is within a plane, so is whatever
        // earlier planes left of it.
        if (plane.Depth(a.position) >= 0 && plane.Depth(b.position) >= 0 && plane.Depth(c.position) >= 0)
            continue;
        cut_.clear();
        for (std::size_t i = 0; i < polygon_.size(); ++i) {
            const Vertex &from = polygon_[i], &to = polygon_[(i + 1) % polygon_.size()];
            const float fromDepth = plane.Depth(from.position), toDepth = plane.Depth(to.position);
            // Always from the inside outwards, so that two triangles cut a shared edge at the very same
            // point.
            if (fromDepth >= 0) cut_.push_back(from);
            if (fromDepth >= 0 && toDepth < 0)
                cut_.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
            if (fromDepth < 0 && toDepth >= 0)
                cut_.push_back(Between(to, from, toDepth / (toDepth - fromDepth)));
        }
        polygon_.swap(cut_);
    }
    // Cutting a convex polygon by half-planes keeps it convex, so a fan from the first corner
    // fills it. Fewer than three corners emit nothing.
    for (std::size_t i = 2; i < polygon_.size(); ++i) {
        Emit(polygon_[0]);
        Emit(polygon_[i - 1]);
        Emit(polygon_[i]);
    }
}

void TriangleBatch::Emit(const Vertex& vertex) {
    // Clamping keeps the lookup off neighbours on a shared page. v is flipped because a region
    // counts from the top: 0.25 becomes 0.75.
    const Vec2 uv = region_.origin + region_.size * Vec2{Clamp01(vertex.uv.x), 1 - Clamp01(vertex.uv.y)};
    const std::uint32_t pixel = ToPixel(vertex.color);
    pending_.push_back({{vertex.position.x, targetHeight - vertex.position.y},
                        uv,
                        std::uint8_t(pixel >> 16),
                        std::uint8_t(pixel >> 8),
                        std::uint8_t(pixel),
                        std::uint8_t(pixel >> 24)});
}

void TriangleBatch::Flush() {
    recording_.Draw(region_.texture, pending_, blend_);
    pending_.clear();
}

}  // namespace tricklet
