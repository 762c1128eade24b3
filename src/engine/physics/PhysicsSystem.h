#pragma once

#include <map>
#include <memory>

#include "engine/Shared.h"
#include "engine/physics/Body.h"
#include "engine/physics/Geometry.h"

namespace tricklet {

class Simulation;

/// Knows every collider and body, and tells the colliders what they met. Private to the engine.
class PhysicsSystem {
public:
    static PhysicsSystem& I() { return Shared<PhysicsSystem>(); }
    PhysicsSystem();
    ~PhysicsSystem();

    void Add(Collider* collider) { colliders_.emplace_back(collider); }
    void Add(Body* body) { bodies_.emplace_back(body); }
    /// In the order in which they were made.
    std::vector<Collider*> RunningColliders(Space space) const;
    void Step();

private:
    /// `listener` is told about `other`.
    struct Meeting {
        Ref<Collider> listener, other;
        bool operator==(const Meeting&) const = default;
    };

    void Simulate(Space space, std::vector<Meeting>& collisions);
    void FindOverlaps(Space space, std::vector<Meeting>& overlaps) const;
    void ReportExits(const std::vector<Meeting>& overlaps);
    void ReportEnters(const std::vector<Meeting>& overlaps);

    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Body>> bodies_;
    /// Only for the spaces in which a body is running.
    std::map<Space, std::unique_ptr<Simulation>> simulations_;
    /// The overlaps whose enter has been reported, and whose exit has not.
    std::vector<Meeting> entered_;
};

}  // namespace tricklet
