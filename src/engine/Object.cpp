/*
 * Gives each object an id through which handles find it or learn that it is gone. An id is a slot
 * in a shared table plus a generation; the constructor takes a vacant slot and the destructor
 * gives it back with a higher generation. Routines are passed to the scheduler with the object as
 * their owner, so `StopRoutines` can end them together.
 */
#include "engine/Object.h"

#include <vector>

#include "engine/Component.h"
#include "engine/Scheduler.h"

namespace tricklet {

namespace {

struct Slot {
    Object* object = nullptr;
    /// Starts at 1, so that the default id names nothing.
    std::uint32_t generation = 1;
};

/// Outlives every engine, so that a handle kept from an earlier run stays harmless.
constinit struct {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> vacant;
} table;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): handles must outlive the engine

// Takes `action` by value, so the coroutine keeps its own copy through the wait.
Routine WaitThen(float seconds, std::function<void()> action) {
    co_yield Seconds{seconds};
    action();
}

}  // namespace

Object* ObjectId::Find() const {
    if (index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

void detail::ThrowMissing() { throw Error("a handle was used that is not set, or whose object is gone"); }
ObjectId detail::IdOf(const Object* object) { return object ? object->Id() : ObjectId{}; }
ObjectId detail::NodeIdOf(const Component* component) {
    return component ? component->GetNode().Id() : ObjectId{};
}

Object::Object() {
    // A new slot goes through the vacant list as well, so the lines below serve both cases.
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
    }
    const std::uint32_t index = table.vacant.back();
    table.vacant.pop_back();
    table.slots[index].object = this;
    id_ = {index, table.slots[index].generation};
}

Object::~Object() {
    // After generation 1 the slot holds 2, so old ids no longer match, even once another object
    // moves in.
    table.slots[id_.index] = {nullptr, id_.generation + 1};
    table.vacant.push_back(id_.index);
}

RoutineHandle Object::StartRoutine(Routine routine) { return Scheduler::I().Start(this, std::move(routine)); }

RoutineHandle Object::After(float seconds, std::function<void()> action) {
    return StartRoutine(WaitThen(seconds, std::move(action)));
}

void Object::StopRoutines() { Scheduler::I().StopAll(this); }

}  // namespace tricklet
