/*
 * Runs one physics step for the canvas and the world, then tells listeners what happened.
 * Components add themselves to the lists, which hold references that may go empty. `Step` first
 * gathers collisions and overlaps in both trees, and calls listeners only when that is done.
 * `entered_` carries the reported overlaps from step to step, and comparing it with the fresh ones
 * yields the enters and exits.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Simulation.h"

namespace tricklet {
namespace {

template <class T>
std::vector<T*> RunningIn(Space space, const std::vector<Ref<T>>& all) {
    std::vector<T*> running;
    for (const Ref<T>& each : all) {
        if (each && each->IsRunning() && SpaceOf(each->GetNode()) == space) running.push_back(each.Get());
    }
    return running;
}

bool Listens(const Collider* collider) {
    return collider->onTriggerEnter.HasListeners() || collider->onTriggerExit.HasListeners();
}

// Two colliders without a running body may trigger each other; two that share one may not.
bool CanTrigger(const Collider& a, const Collider& b) {
    if (&a.GetNode() == &b.GetNode() || !(a.IsTrigger() || b.IsTrigger())) return false;
    return !BodyOf(a) || BodyOf(a) != BodyOf(b);
}

bool Runs(Ref<Collider> collider) { return collider && collider->IsRunning(); }

}  // namespace

// Defined here, where `Simulation` is a complete type, as the map of `unique_ptr` needs.
PhysicsSystem::PhysicsSystem() = default;
PhysicsSystem::~PhysicsSystem() = default;

std::vector<Collider*> PhysicsSystem::RunningColliders(Space space) const {
    return RunningIn(space, colliders_);
}

void PhysicsSystem::Step() {
    std::erase_if(colliders_, [](const auto& collider) { return !collider; });
    std::erase_if(bodies_, [](const auto& body) { return !body; });

    std::vector<Meeting> collisions, overlaps;
    for (const Space space : {Space::Canvas, Space::World}) {
        // Bodies move first, so that overlaps are found where things end up.
        Simulate(space, collisions);
        FindOverlaps(space, overlaps);
    }

    // From here on listeners run, and any of them may hide or destroy anything.
    for (const auto& [listener, other] : collisions) {
        // Checked before each call, as an earlier listener may have stopped either one.
        if (Runs(listener) && Runs(other)) listener->onCollisionEnter(other);
    }
    // Exits come first, so that a move from one zone to the next reports leaving before entering.
    ReportExits(overlaps);
    ReportEnters(overlaps);
    ReportExits(overlaps);  // for what they destroyed, while it can still be named
}

void PhysicsSystem::Simulate(Space space, std::vector<Meeting>& collisions) {
    const std::vector<Body*> bodies = RunningIn(space, bodies_);
    if (bodies.empty()) {
        // Without bodies no solid can be pushed. The simulation's memory of touching pairs goes
        // too, so contacts count as new when a body returns.
        simulations_.erase(space);
        return;
    }
    std::unique_ptr<Simulation>& simulation = simulations_[space];
    if (!simulation) simulation = std::make_unique<Simulation>(space);

    std::vector<Collider*> solids = RunningColliders(space);
    std::erase_if(solids, [](const Collider* collider) { return collider->IsTrigger(); });
    for (const auto& [first, second] : simulation->Step(bodies, solids)) {
        auto* a = static_cast<Collider*>(first.Find());
        auto* b = static_cast<Collider*>(second.Find());
        collisions.insert(collisions.end(), {{a, b}, {b, a}});
    }
}

void PhysicsSystem::FindOverlaps(Space space, std::vector<Meeting>& overlaps) const {
    const std::vector<Collider*> colliders = RunningColliders(space);
    // Leaves no overlaps for this space, so `ReportExits` forgets what was entered here, and
    // listening again later brings a new enter.
    if (std::ranges::none_of(colliders, Listens)) return;

    std::vector<std::vector<ConvexShape>> shapes;
    shapes.reserve(colliders.size());
    for (const Collider* collider : colliders)
        shapes.push_back(collider->Pieces(ToMetres(collider->GetNode(), space)));
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (!Listens(colliders[i])) continue;
        for (std::size_t j = 0; j < colliders.size(); ++j) {
            if (i != j && Geometry::Overlap(shapes[i], shapes[j]) &&
                CanTrigger(*colliders[i], *colliders[j])) {
                overlaps.push_back({colliders[i], colliders[j]});
            }
        }
    }
}

void PhysicsSystem::ReportExits(const std::vector<Meeting>& overlaps) {
    // A copy, since the loop erases from `entered_`.
    for (const Meeting& meeting : std::vector(entered_)) {
        const auto& [listener, other] = meeting;
        if (Runs(listener) && Runs(other) && std::ranges::count(overlaps, meeting)) continue;
        std::erase(entered_, meeting);
        if (listener && other) listener->onTriggerExit(other);
    }
}

void PhysicsSystem::ReportEnters(const std::vector<Meeting>& overlaps) {
    for (const Meeting& meeting : overlaps) {
        const auto& [listener, other] = meeting;
        if (!Runs(listener) || !Runs(other) || std::ranges::count(entered_, meeting)) continue;
        // From here the pair is owed an exit, which the last `ReportExits` of the same step gives
        // if a listener hides either side.
        entered_.push_back(meeting);
        listener->onTriggerEnter(other);
    }
}

}  // namespace tricklet
