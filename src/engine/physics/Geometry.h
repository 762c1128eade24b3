#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace tricklet {

/// The trees in which things can meet. Nothing meets across them, or backstage.
enum class Space { Canvas, World };

std::optional<Space> SpaceOf(const Node& node);
/// Box2D is tuned for things of about a metre, so pixels are scaled down for it.
inline float MetresPerUnit(Space space) { return space == Space::Canvas ? 0.01f : 1; }
/// From a node's own space to metres.
Affine ToMetres(const Node& node, Space space);

/// Lengths are in metres.
namespace Geometry {

/// Shapes that only touch do not overlap.
bool Overlap(std::span<const ConvexShape> a, std::span<const ConvexShape> b);
/// The fraction of `travel` after which `moving` meets `fixed`; 0 when it does from the start.
std::optional<float> Sweep(const ConvexShape& moving, Vec2 travel, const ConvexShape& fixed);
/// Anticlockwise positive.
float Area(std::span<const Vec2> outline);
/// Empty when the outline crosses itself or encloses nothing.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> outline);

}  // namespace Geometry

}  // namespace tricklet
