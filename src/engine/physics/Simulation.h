#pragma once

#include <map>
#include <set>

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/physics/Body.h"
#include "engine/physics/Geometry.h"

namespace tricklet {

/// Two colliders.
using ColliderPair = std::pair<ObjectId, ObjectId>;

/// The Box2D world of one space. The nodes and components are the truth: each step copies in whatever
/// the game changed, simulates, and copies the motion back. Triggers are not in here, since Box2D
/// raises no contacts for sensors that are moved by hand.
class Simulation final : private b2ContactListener {
public:
    explicit Simulation(Space space);

    /// Takes what is running in this space. Answers the pairs that began to touch.
    std::vector<ColliderPair> Step(std::span<Body* const> bodies, std::span<Collider* const> solids);

private:
    struct Part {
        ObjectId collider;
        /// In metres, in the frame of the Box2D body.
        ConvexShape shape;
        float friction, bounce;
    };

    /// Stands for a `Body`, or for a collider that has none.
    struct Proxy {
        b2Body* body = nullptr;
        std::vector<Part> parts;
        /// The node's world pose as of the last copy in either direction.
        Vec2 position;
        float degrees = 0;
        /// Box2D's pose before this step. A node whose body has not moved is left untouched.
        b2Vec2 simulatedPosition{0, 0};
        float simulatedAngle = 0;
    };

    static bool Same(const Part& a, const Part& b);
    /// True when the pose or the shape has changed.
    bool CopyIn(const Component& owner, const Body* body, std::span<Collider* const> colliders);
    void CopyMotionIn(const Body& from, b2Body& to) const;
    void CopyOut(Body& body);
    void Rebuild(Proxy& proxy, float mass);
    void BeginContact(b2Contact* contact) override;

    Space space_;
    b2World world_;
    std::map<ObjectId, Proxy> proxies_;
    std::set<ColliderPair> touching_, met_;
};

/// The body that a collider is part of, if any.
Body* BodyOf(const Collider& collider);

}  // namespace tricklet
