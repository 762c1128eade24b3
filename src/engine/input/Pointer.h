#pragma once

#include <vector>

#include "engine/Component.h"

namespace tricklet {

/// Every hittable node under a screen point, front first. Follows rotation, honours masks, and sees
/// the changes made so far in this step.
std::vector<Ref<Node>> Raycast(Vec2 screenPoint);

/// For a component that hides part of its node and of everything below it from raycasts.
class HitFilter {
public:
    virtual bool AcceptsHit(Vec2 screenPoint) const = 0;

protected:
    ~HitFilter() = default;
};

struct PointerEvent {
    int finger = 0;
    /// Screen pixels.
    Vec2 position, delta, pressPosition;
    /// The front node under the finger when it went down.
    Ref<Node> hit;
};

/// A component that answers fingers. An event starts at the front node under the finger and bubbles
/// up to the first node with a handler that takes presses; drags look for theirs separately. For one
/// finger the order is: down, begin drag, drags, up, click, end drag.
class PointerHandler : public Component {
public:
    bool WantsHits() const override { return true; }

    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when another node, such as a scroll view, takes the finger over.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger lifted over the node that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual bool TakesDrags() const { return false; }
    /// Asked as a finger goes down. True takes it over at once, so that it presses nothing.
    virtual bool CatchesFinger() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// For a handler that takes drags: the mouse wheel turned over the node. False passes it on.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

}  // namespace tricklet
