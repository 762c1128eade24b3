#pragma once

#include <optional>
#include <string_view>

#include "engine/Node.h"

namespace tricklet {

struct CastHit {
    Ref<Node> node;
    /// How far the cast got, in metres; 0 when it began inside.
    float distance = 0;
};

/// Casts see the colliders under `Scene::World`, triggers included, as they stand now. Each finds the
/// nearest one whose `Node::layer` is `layer`; an empty `layer` means any.
namespace Physics {

std::optional<CastHit> RayCast(Vec2 from, Vec2 direction, float distance, std::string_view layer = {});
/// Sweeps an upright box.
std::optional<CastHit> BoxCast(Rect box, Vec2 direction, float distance, std::string_view layer = {});

/// Moves the bodies, then reports collisions and triggers. The engine calls this.
void Step();

}  // namespace Physics

}  // namespace tricklet
