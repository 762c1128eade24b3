#pragma once

#include "engine/Component.h"
#include "engine/draw/Sprite.h"
#include "engine/input/Pointer.h"

namespace tricklet {

class Painter;

/// Shows the nodes below only inside this node's rectangle, however it is turned, and hides the rest from
/// fingers too. Masks may be nested.
///
/// Fields: "radius" (round corners) or "sprite" (shows them where that picture is opaque; fingers still
/// find the whole rectangle). A plain upright mask is free; the others cost extra passes, so keep them few.
class Mask : public Component, public HitFilter {
public:
    void Bind(Fields& f) override { f("radius", radius_)("sprite", sprite_); }
    bool AcceptsHit(Vec2 screenPoint) const override;
    /// Lets `draw` draw through the mask.
    void Apply(Painter& painter, const std::function<void()>& draw) const;

private:
    float radius_ = 0;
    Sprite sprite_;
};

}  // namespace tricklet
