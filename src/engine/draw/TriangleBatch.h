#pragma once

#include <vector>

#include "engine/draw/FrameRecording.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/TextureCache.h"

namespace tricklet {

/// The side of a line on which drawing is allowed.
struct HalfPlane {
    Vec2 point, inward;

    float Depth(Vec2 p) const { return Dot(p - point, inward); }
};

/// Turns meshes into as few draw calls as their textures allow. It clips and smooths edges itself, since
/// both would otherwise cost a change of state. Positions are pixels of the target, y up.
class TriangleBatch {
public:
    explicit TriangleBatch(FrameRecording& recording) : recording_(recording) {}

    /// Everything added is cut to all of these.
    std::vector<HalfPlane> clip;
    float targetHeight = 0;

    /// Whether the clip leaves nothing of this rectangle.
    bool Hides(Rect rect, const Affine& toTarget) const;
    void Add(const Mesh& mesh, const Affine& toTarget, Color tint, const TextureCache::Region& region,
             Renderer::Blend blend = Renderer::Blend::Over);
    void Flush();

private:
    using Vertex = Mesh::Vertex;

    void AddSoftEdges(const std::vector<int>& indices);
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void Emit(const Vertex& vertex);

    FrameRecording& recording_;
    TextureCache::Region region_;
    Renderer::Blend blend_ = Renderer::Blend::Over;
    std::vector<Renderer::Vertex> pending_;
    // Members only so that their memory is reused.
    std::vector<Vertex> placed_, polygon_, cut_;
};

}  // namespace tricklet
