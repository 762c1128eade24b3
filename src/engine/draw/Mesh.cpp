/*
 * Builds lists of vertices and of the indices that join them into triangles. Slicing and tiling
 * first cut each axis by itself into bands, then cross the two sets into a grid of quads. A mesh
 * counts as upright until a triangle is added by hand.
 */
#include "engine/draw/Mesh.h"

#include "engine/Log.h"

namespace tricklet {
namespace {

/// More tiles than this along one side are made larger instead.
constexpr float kMostTiles = 128;

/// A stretch of one axis, and the part of the picture that it shows.
struct Band {
    float from, to, uvFrom, uvTo;
};

std::vector<Band> Slices(float from, float to, float first, float last, float uvFirst, float uvLast) {
    // Borders too long for the stretch shrink alike: 30 and 30 in a length of 40 become 20 each,
    // and the middle is left empty for `AddGrid` to drop.
    const float shrink = first + last > to - from ? (to - from) / (first + last) : 1;
    const float a = from + first * shrink, b = std::max(a, to - last * shrink);
    return {{from, a, 0, uvFirst}, {a, b, uvFirst, 1 - uvLast}, {b, to, 1 - uvLast, 1}};
}

std::vector<Band> Tiles(float from, float to, float tile, float offset) {
    // A length of 1280 with tiles of 2 would need 640 of them, so they grow to 10. This also keeps
    // a tile of zero from dividing by zero below.
    tile = std::max(tile, (to - from) / kMostTiles);
    // Only the fraction of the offset counts: 1.25 and -0.75 both start a quarter tile before
    // `from`, so the first band shows the picture from 0.25 on.
    const float origin = from - (offset - std::floor(offset)) * tile;
    std::vector<Band> bands;
    // One tile beyond the limit is allowed, because an offset cuts both the first and the last.
    for (int i = 0; i <= kMostTiles && origin + i * tile < to; ++i) {
        const float start = origin + i * tile;
        const float a = std::max(start, from), b = std::min(origin + (i + 1) * tile, to);
        bands.push_back({a, b, (a - start) / tile, (b - start) / tile});
    }
    return bands;
}

void AddGrid(Mesh& mesh, const std::vector<Band>& columns, const std::vector<Band>& rows) {
    for (const Band& y : rows) {
        for (const Band& x : columns) {
            if (x.to <= x.from || y.to <= y.from) continue;
            mesh.AddQuad({{x.from, y.from}, {x.to, y.to}}, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}});
        }
    }
}

}  // namespace

int Mesh::AddVertex(Vec2 position, Vec2 uv, Color color) {
    vertices_.push_back({position, uv, color});
    return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
    // Checked before anything is added, so a refused triangle leaves the mesh as it was.
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= std::ssize(vertices_)) {
        throw Error("a triangle names a vertex that its mesh lacks");
    }
    indices_.insert(indices_.end(), {a, b, c});
    upright_ = false;
}

void Mesh::AddQuad(Rect rect, Rect uv, Color color) {
    const int first = AddVertex(rect.min, uv.min, color);
    AddVertex({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color);
    AddVertex(rect.max, uv.max, color);
    AddVertex({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color);
    // Added directly, as `AddTriangle` would clear `upright_`.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddSliced(Rect rect, Insets border, Insets uvBorder) {
    AddGrid(*this, Slices(rect.min.x, rect.max.x, border.left, border.right, uvBorder.left, uvBorder.right),
            Slices(rect.min.y, rect.max.y, border.bottom, border.top, uvBorder.bottom, uvBorder.top));
}

void Mesh::AddTiled(Rect rect, Vec2 tileSize, Vec2 offset) {
    AddGrid(*this, Tiles(rect.min.x, rect.max.x, tileSize.x, offset.x),
            Tiles(rect.min.y, rect.max.y, tileSize.y, offset.y));
}

}  // namespace tricklet
