/*
 * Turns box, circle and polygon colliders into convex pieces, the one form that overlap tests,
 * casts and the simulation work with. `Pieces` takes the target space as a transform, so the same
 * code yields metres, world units or a body's frame. Colliders register on waking, and polygon
 * outlines are split once, when their field is read.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"

namespace tricklet {
namespace {

ConvexShape Placed(std::vector<Vec2> points, Vec2 centre, const Affine& transform) {
    for (Vec2& point : points) point = transform.Point(centre + point);
    return {std::move(points)};
}

}  // namespace

TRICKLET_COMPONENT(BoxCollider);
TRICKLET_COMPONENT(CircleCollider);
TRICKLET_COMPONENT(PolygonCollider);

void Collider::Bind(Fields& f) {
    f("trigger", trigger_)("offset", offset_)("friction", friction_)("bounce", bounce_);
}

void Collider::Awake() { PhysicsSystem::I().Add(this); }

// Unless set, it follows the tree the node is in at the time of the call; a node in neither tree
// counts as a trigger.
bool Collider::IsTrigger() const { return trigger_ ? *trigger_ : SpaceOf(GetNode()) != Space::World; }

// Purely a matter of shape: trigger flags, a shared node or a shared body make no difference here.
bool Collider::Overlaps(const Collider& other) const {
    const std::optional<Space> space = SpaceOf(GetNode());
    if (!space || space != SpaceOf(other.GetNode()) || !IsRunning() || !other.IsRunning()) return false;
    return Geometry::Overlap(Pieces(ToMetres(GetNode(), *space)),
                             other.Pieces(ToMetres(other.GetNode(), *space)));
}

void BoxCollider::Bind(Fields& f) { Collider::Bind(f("size", size_)("bevel", bevel_)); }

std::vector<ConvexShape> BoxCollider::Pieces(const Affine& transform) const {
    const float x = std::abs(BoxSize().x) / 2, y = std::abs(BoxSize().y) / 2;
    if (bevel_ <= 0) return {Placed({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, Centre(), transform)};
    // Does not cut past the middle of a side. A 4 by 2 box with bevel 0.5 has x = 2, y = 1, u =
    // 1.5 and v = 0.5. The eight corners are as many as a Box2D polygon takes.
    const float cut = std::min({bevel_, x, y}), u = x - cut, v = y - cut;
    return {Placed({{-u, -y}, {u, -y}, {x, -v}, {x, v}, {u, y}, {-u, y}, {-x, v}, {-x, -v}}, Centre(),
                   transform)};
}

void CircleCollider::Bind(Fields& f) { Collider::Bind(f("radius", radius_)); }

std::vector<ConvexShape> CircleCollider::Pieces(const Affine& transform) const {
    const float scale = std::max(transform.xAxis.Length(), transform.yAxis.Length());
    return {{{transform.Point(Centre())}, Radius() * scale}};
}

void PolygonCollider::Bind(Fields& f) { Collider::Bind(f("points", outline_)); }

std::vector<ConvexShape> PolygonCollider::Pieces(const Affine& transform) const {
    std::vector<ConvexShape> pieces;
    pieces.reserve(outline_.pieces.size());
    for (const std::vector<Vec2>& piece : outline_.pieces)
        pieces.push_back(Placed(piece, Centre(), transform));
    return pieces;
}

void Read(const FieldValue& value, PolygonCollider::Outline& out) {
    std::vector<Vec2> points;
    Read(value, points);
    out.pieces = Geometry::Triangulate(std::move(points));
    if (out.pieces.empty()) value.Fail("an outline must enclose something and must not cross itself");
}

std::vector<Ref<Collider>> CollidersOf(const Node& node) {
    const Ref<Body> body = node.Get<Body>();
    std::vector<Ref<Collider>> colliders = node.GetAllBelow<Collider>();
    std::erase_if(colliders, [&](Ref<Collider> collider) {
        // With a body, leaves out colliders that belong to another body further down; without one,
        // keeps just the node's own.
        return body ? collider->GetNode().GetInParents<Body>() != body : &collider->GetNode() != &node;
    });
    return colliders;
}

}  // namespace tricklet
