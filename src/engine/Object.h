#pragma once

#include <functional>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace tricklet {

class NodeTweens;
class Tween;

/// Whatever a `Ref` can name: a node, a component, a service. Every routine, tween, load and callback
/// belongs to an object and ends with it, so their lambdas may capture the owner's `this`.
/// Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    /// Destroyed, but kept until the end of the step. Nothing that it owns runs any more.
    bool IsEnding() const { return ending_; }

    /// Runs the routine at once up to its first wait. A component's routines also stop when its node
    /// is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    /// A routine that waits, then acts.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopRoutines();

    // Tweens; see engine/motion/Tween.h.

    /// `Animate(door).Rotate(90, 0.5f).OnComplete([this] { ... });`
    NodeTweens Animate(Ref<Node> target);
    /// Tweens any number, handing each value to `apply`.
    Tween AnimateValue(float from, float to, float seconds, std::function<void(float)> apply);
    /// An empty sequence, to be filled before the step ends.
    Tween Sequence();
    /// Kills every tween that this object started, without completing it.
    void KillTweens();

protected:
    void MarkEnding() { ending_ = true; }

private:
    friend class Node;

    ObjectId id_;
    bool ending_ = false;
};

/// True while things that `owner` owns may run.
inline bool IsLive(Ref<Object> owner) { return owner && !owner->IsEnding(); }

}  // namespace tricklet
