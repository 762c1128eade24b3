#pragma once

#include <vector>

#include "engine/Math.h"

namespace tricklet {

/// Textured triangles in a node's own space. Their winding does not matter.
class Mesh {
public:
    struct Vertex {
        Vec2 position;
        /// From (0, 0) at the picture's lower left to (1, 1); it does not repeat beyond.
        Vec2 uv;
        /// Multiplies the graphic's own colour.
        Color color;
    };

    static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

    /// Answers its index.
    int AddVertex(Vec2 position, Vec2 uv = {}, Color color = {});
    void AddTriangle(int a, int b, int c);
    void AddQuad(Rect rect, Rect uv = kWholePicture, Color color = {});
    /// Nine quads: `border` keeps its size and shows `uvBorder` of the picture, and the middle stretches.
    void AddSliced(Rect rect, Insets border, Insets uvBorder);
    /// Repeats the picture from the lower left, moved on by `offset` tiles.
    void AddTiled(Rect rect, Vec2 tileSize, Vec2 offset = {});

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    /// Three for each triangle.
    const std::vector<int>& Indices() const { return indices_; }
    /// Made of upright quads only.
    bool IsUpright() const { return upright_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    bool upright_ = true;
};

}  // namespace tricklet
