/*
 * Casts a shape through the world's colliders and returns the nearest hit. `RayCast` and `BoxCast`
 * differ only in the shape they give to `Cast`, which sweeps it against each convex piece.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace tricklet::Physics {
namespace {

std::optional<CastHit> Cast(const ConvexShape& shape, Vec2 direction, float distance,
                            std::string_view layer) {
    std::optional<CastHit> nearest;
    for (const Collider* collider : PhysicsSystem::I().RunningColliders(Space::World)) {
        Node& node = collider->GetNode();
        if (!layer.empty() && node.layer != layer) continue;
        // World units are metres here, so no scaling is needed.
        for (const ConvexShape& piece : collider->Pieces(node.ToWorld())) {
            const std::optional<float> fraction =
                Geometry::Sweep(shape, direction.Normalized() * distance, piece);
            // A fraction of 0.25 over a distance of 8 is a hit at 2. On a tie the earlier collider
            // stays.
            if (fraction && (!nearest || *fraction * distance < nearest->distance))
                nearest = {&node, *fraction * distance};
        }
    }
    return nearest;
}

}  // namespace

std::optional<CastHit> RayCast(Vec2 from, Vec2 direction, float distance, std::string_view layer) {
    // A point is a circle of radius zero.
    return Cast({{from}}, direction, distance, layer);
}

std::optional<CastHit> BoxCast(Rect box, Vec2 direction, float distance, std::string_view layer) {
    return Cast({{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}}, direction, distance,
                layer);
}

void Step() { PhysicsSystem::I().Step(); }

}  // namespace tricklet::Physics
