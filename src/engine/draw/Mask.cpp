/*
 * Limits touches and drawing to a node's rectangle, whose present size is read anew for each test
 * or frame.
 */
#include "engine/draw/Mask.h"

#include "engine/draw/Painter.h"

namespace tricklet {

TRICKLET_COMPONENT(Mask);

bool Mask::AcceptsHit(Vec2 screenPoint) const {
    if (!GetNode().Contains(screenPoint)) return false;
    const Rect rect = GetNode().LocalRect();
    const float radius = std::min({radius_, rect.Size().x / 2, rect.Size().y / 2});
    const Rect core{rect.min + Vec2{radius, radius}, rect.max - Vec2{radius, radius}};
    const Vec2 point = GetNode().ToLocal(screenPoint);
    // On a 100 by 40 rectangle a radius of 30 becomes 20 and the core a line; a corner lies 28
    // from it and is refused.
    return radius <= 0 || Distance(point, core.Clamp(point)) <= radius;
}

void Mask::Apply(Painter& painter, const std::function<void()>& draw) const {
    const Rect rect = GetNode().LocalRect();
    // A clip's slanting edge would be jagged.
    const bool upright = std::abs(std::remainder(GetNode().WorldRotation(), 90.f)) < 0.01f;
    if (!sprite_ && radius_ <= 0 && upright) return painter.Clipped(rect, draw);
    const auto shape = [&] {
        sprite_ ? painter.DrawSprite(sprite_, rect) : painter.FillRect(rect, {}, radius_);
    };
    // The painter runs `shape` after `draw` when upright but before it when slanting, so neither
    // may rely on the other.
    painter.Masked(rect, shape, draw);
}

}  // namespace tricklet
