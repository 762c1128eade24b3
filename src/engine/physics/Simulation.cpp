/*
 * Mirrors the bodies and solid colliders of one space in a Box2D world, steps it, and copies the
 * result back. Each running body, and each solid without one, owns a proxy that remembers what was
 * last copied. `Step` drops stale proxies, copies in, lets Box2D run, then copies the bodies out.
 * `BeginContact` fills `met_` during the run, and the pairs not already in `touching_` are
 * returned as new collisions.
 */
#include "engine/physics/Simulation.h"

#include <bit>

#include <box2d/box2d.h>

#include "engine/Time.h"

namespace tricklet {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;
/// Metres. Smaller changes of a shape come from rounding.
constexpr float kShapeNoise = 1e-3f;

b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

// Fixtures carry collider ids. The smaller comes first, so that a pair is the same whichever way
// round Box2D names it.
ColliderPair PairOf(b2Contact& contact) {
    const auto a = std::bit_cast<ObjectId>(contact.GetFixtureA()->GetUserData().pointer);
    const auto b = std::bit_cast<ObjectId>(contact.GetFixtureB()->GetUserData().pointer);
    return std::minmax(a, b);
}

/// Box2D aborts on a polygon that is too small or too thin for it.
bool IsSolidEnough(const ConvexShape& shape) {
    if (shape.points.size() == 1) return shape.radius > b2_linearSlop;
    float longest = 0;
    for (const Vec2 point : shape.points) longest = std::max(longest, Distance(point, shape.points.front()));
    // Polygons may run either way round, hence the absolute value. With Box2D's usual slop of
    // 0.005, a box 1 metre long and 0.004 high has an area of 0.004 and is left out.
    return std::abs(Geometry::Area(shape.points)) > longest * b2_linearSlop;
}

float AreaOf(const ConvexShape& shape) {
    return shape.points.size() == 1 ? b2_pi * shape.radius * shape.radius
                                    : std::abs(Geometry::Area(shape.points));
}

void AddFixture(b2Body& body, b2FixtureDef definition, const ConvexShape& shape) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (shape.points.size() == 1) {
        circle.m_p = ToBox2D(shape.points.front());
        circle.m_radius = shape.radius;
        definition.shape = &circle;
    } else {
        std::vector<b2Vec2> points;
        std::ranges::transform(shape.points, std::back_inserter(points), ToBox2D);
        // Builds the convex hull itself, so the direction of the points does not matter.
        polygon.Set(points.data(), static_cast<int>(points.size()));
        definition.shape = &polygon;
    }
    // Box2D clones the shape, so the locals may go.
    body.CreateFixture(&definition);
}

}  // namespace

Body* BodyOf(const Collider& collider) {
    Body* body = collider.GetNode().GetInParents<Body>().Get();
    return body && body->IsRunning() ? body : nullptr;
}

Simulation::Simulation(Space space) : space_(space), world_({0, -Body::kGravity}) {
    // Box2D keeps this bare pointer, so the object must stay where it is.
    world_.SetContactListener(this);
}

std::vector<ColliderPair> Simulation::Step(std::span<Body* const> bodies, std::span<Collider* const> solids) {
    std::map<ObjectId, std::vector<Collider*>> collidersByOwner;
    // Gives bodies without colliders an entry too, or their proxies would be dropped below.
    for (const Body* body : bodies) collidersByOwner[body->Id()];
    for (Collider* collider : solids) {
        const Body* body = BodyOf(*collider);
        collidersByOwner[body ? body->Id() : collider->Id()].push_back(collider);
    }

    bool disturbed = std::erase_if(proxies_, [&](const auto& entry) {
        if (collidersByOwner.contains(entry.first)) return false;
        world_.DestroyBody(entry.second.body);
        return true;
    });
    // `|=` calls `CopyIn` whatever `disturbed` holds; `||` would skip it.
    for (Body* body : bodies) disturbed |= CopyIn(*body, body, collidersByOwner[body->Id()]);
    for (Collider* collider : solids) {
        if (!BodyOf(*collider)) disturbed |= CopyIn(*collider, nullptr, {&collider, 1});
    }
    // Box2D lets a body sleep on in mid-air when its floor is moved away by hand.
    if (disturbed) {
        for (auto& [id, proxy] : proxies_) proxy.body->SetAwake(true);
    }

    met_.clear();
    world_.Step(Time::kStep, kVelocityIterations, kPositionIterations);
    for (Body* body : bodies) CopyOut(*body);

    // A rebuilt shape meets its neighbours anew, which is no news to the game.
    std::vector<ColliderPair> begun;
    // If 3 and 7 touched before and met again, they are left out; a new pair 3 and 9 is reported.
    std::ranges::set_difference(met_, touching_, std::back_inserter(begun));
    touching_.clear();
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching()) touching_.insert(PairOf(*contact));
    }
    return begun;
}

void Simulation::BeginContact(b2Contact* contact) { met_.insert(PairOf(*contact)); }

bool Simulation::Same(const Part& a, const Part& b) {
    // In any order, since mirroring a figure swaps its corners.
    const auto near = [](Vec2 p, Vec2 q) { return Distance(p, q) < kShapeNoise; };
    const auto inB = [&](Vec2 p) {
        return std::ranges::any_of(b.shape.points, [&](Vec2 q) { return near(p, q); });
    };
    return a.collider == b.collider && std::abs(a.shape.radius - b.shape.radius) < kShapeNoise &&
           std::ranges::all_of(a.shape.points, inB);
}

bool Simulation::CopyIn(const Component& owner, const Body* body, std::span<Collider* const> colliders) {
    const Vec2 position = owner.Position(), metres = position * MetresPerUnit(space_);
    const float degrees = owner.GetNode().WorldRotation();
    Proxy& proxy = proxies_[owner.Id()];
    // `CopyOut` stores what the node reported after the last step, so a difference means that
    // something else moved it.
    const bool moved = !proxy.body || proxy.position != position || proxy.degrees != degrees;
    if (!proxy.body) {
        const b2BodyDef definition;
        proxy.body = world_.CreateBody(&definition);
    }
    if (moved) {
        proxy.body->SetTransform(ToBox2D(metres), degrees / kDegreesPerRadian);
        proxy.position = position;
        proxy.degrees = degrees;
    }
    // Read back after `SetTransform`, so that `CopyOut` sees just what the step changed.
    proxy.simulatedPosition = proxy.body->GetPosition();
    proxy.simulatedAngle = proxy.body->GetAngle();

    // Shapes are kept relative to the proxy's position and rotation. A collider 2 metres right of
    // an unrotated body stays at (2, 0) wherever both go, so moving does not rebuild it.
    const Affine toFrame = *Affine::FromPose(metres, degrees, {1, 1}).Inverse();
    std::vector<Part> parts;
    for (const Collider* collider : colliders) {
        for (ConvexShape& shape : collider->Pieces(toFrame * ToMetres(collider->GetNode(), space_))) {
            if (!IsSolidEnough(shape)) continue;
            parts.push_back({collider->Id(), std::move(shape), collider->Friction(), collider->Bounce()});
        }
    }
    const bool reshaped = !std::ranges::equal(parts, proxy.parts, Same);
    if (reshaped) {
        proxy.parts = std::move(parts);
        Rebuild(proxy, body ? body->mass_ : 0);
    }
    if (body) CopyMotionIn(*body, *proxy.body);
    return moved || reshaped;
}

void Simulation::Rebuild(Proxy& proxy, float mass) {
    while (b2Fixture* fixture = proxy.body->GetFixtureList()) proxy.body->DestroyFixture(fixture);
    float area = 0;
    for (const Part& part : proxy.parts) area += AreaOf(part.shape);
    for (const Part& part : proxy.parts) {
        b2FixtureDef definition;
        // Spreads the mass evenly: 3 kg over areas of 1 and 2 gives a density of 1, so the parts
        // weigh 1 and 2. Solids without a `Body` pass a mass of 0.
        definition.density = mass / area;
        definition.friction = part.friction;
        definition.restitution = part.bounce;
        definition.userData.pointer = std::bit_cast<std::uintptr_t>(part.collider);
        AddFixture(*proxy.body, definition, part.shape);
    }
}

void Simulation::CopyMotionIn(const Body& from, b2Body& to) const {
    const b2BodyType type = from.kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    // Box2D does not wake a sleeping body for this by itself.
    if (to.GetGravityScale() != from.gravityScale_) to.SetAwake(true);
    to.SetType(type);
    to.SetFixedRotation(from.fixedRotation_);
    to.SetGravityScale(from.gravityScale_);
    to.SetLinearDamping(from.drag_);
    to.SetAngularDamping(from.angularDrag_);
    to.SetLinearVelocity(ToBox2D(from.velocity_ * MetresPerUnit(space_)));
    to.SetAngularVelocity(from.fixedRotation_ ? 0 : from.angularVelocity_ / kDegreesPerRadian);
}

void Simulation::CopyOut(Body& body) {
    Proxy& proxy = proxies_.at(body.Id());
    body.velocity_ = FromBox2D(proxy.body->GetLinearVelocity()) / MetresPerUnit(space_);
    body.angularVelocity_ = proxy.body->GetAngularVelocity() * kDegreesPerRadian;

    Node& node = body.GetNode();
    const b2Vec2 position = proxy.body->GetPosition();
    // Left alone when nothing moved, as the way through metres could add rounding.
    if (position != proxy.simulatedPosition) node.SetPosition(FromBox2D(position) / MetresPerUnit(space_));
    if (const float turn = (proxy.body->GetAngle() - proxy.simulatedAngle) * kDegreesPerRadian; turn != 0) {
        const Affine& parent = node.Parent()->ToWorld();
        // Under a mirrored parent a local rotation turns the other way, so a world turn of 10
        // degrees is added as -10.
        const bool mirrored = Cross(parent.xAxis, parent.yAxis) < 0;
        node.SetRotation(node.Rotation() + (mirrored ? -turn : turn));
    }
    // Read from the node and not from Box2D, as a rounding difference would pass for a teleport in
    // the next `CopyIn`.
    proxy.position = node.Position();
    proxy.degrees = node.WorldRotation();
}

}  // namespace tricklet
