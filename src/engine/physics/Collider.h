#pragma once

#include <optional>
#include <vector>

#include "engine/Component.h"

namespace tricklet {

/// A convex polygon; or, with a single point, a circle around it.
struct ConvexShape {
    std::vector<Vec2> points;
    float radius = 0;
};

/// A shape that follows its node. It meets the other running colliders of its own tree (the canvas or
/// the world), except those on the same node or the same `Body`. Two solid ones collide, if a `Body`
/// moves one of them; where either is a trigger they pass through each other and only report it.
///
/// Fields: "trigger" (true under the canvas, false in the world); "offset" (from the middle of the
/// node's rectangle); "friction" (0.4); "bounce" (0 to 1).
class Collider : public Component {
public:
    bool IsTrigger() const;
    void SetTrigger(bool trigger) { trigger_ = trigger; }
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }
    float Friction() const { return friction_; }
    float Bounce() const { return bounce_; }

    /// As things stand now, without waiting for the step's end. Hidden colliders overlap nothing.
    bool Overlaps(const Collider& other) const;
    /// The shape in convex pieces, after `transform` has been applied to the node's own space.
    virtual std::vector<ConvexShape> Pieces(const Affine& transform) const = 0;

    /// Each gives the other collider's node, late in the step. An overlap that exists when listening
    /// begins is an enter; hiding, disabling or destroying either side is an exit.
    Signal<Ref<Node>> onTriggerEnter, onTriggerExit, onCollisionEnter;

    void Bind(Fields& f) override;

protected:
    void Awake() override;
    /// In the node's own space.
    Vec2 Centre() const { return GetNode().LocalRect().Centre() + offset_; }

private:
    std::optional<bool> trigger_;
    Vec2 offset_;
    float friction_ = 0.4f, bounce_ = 0;
};

/// Fields: "size" (the node's own); "bevel" (cuts the corners, so that a figure slides over seams).
class BoxCollider : public Collider {
public:
    /// In the node's own units.
    Vec2 BoxSize() const { return size_.value_or(Size()); }
    void SetBoxSize(Vec2 size) { size_ = size; }

    std::vector<ConvexShape> Pieces(const Affine& transform) const override;
    void Bind(Fields& f) override;

private:
    std::optional<Vec2> size_;
    float bevel_ = 0;
};

/// Stays round under any scale, taking the larger factor.
///
/// Fields: "radius" (half the node's shorter side).
class CircleCollider : public Collider {
public:
    float Radius() const { return radius_.value_or(std::min(Size().x, Size().y) / 2); }
    void SetRadius(float radius) { radius_ = radius; }

    std::vector<ConvexShape> Pieces(const Affine& transform) const override;
    void Bind(Fields& f) override;

private:
    std::optional<float> radius_;
};

/// Fields: "points" (an outline that does not cross itself, from the middle of the node's rectangle;
/// it may be concave).
class PolygonCollider : public Collider {
public:
    /// Convex pieces that together fill an outline.
    struct Outline {
        std::vector<std::vector<Vec2>> pieces;
    };

    std::vector<ConvexShape> Pieces(const Affine& transform) const override;
    void Bind(Fields& f) override;

private:
    Outline outline_;
};

void Read(const FieldValue& value, PolygonCollider::Outline& out);

/// The colliders on a node; and those below it too, when it has a `Body` that they give a shape.
std::vector<Ref<Collider>> CollidersOf(const Node& node);

}  // namespace tricklet
