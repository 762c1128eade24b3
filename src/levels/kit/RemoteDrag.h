#pragma once

#include <optional>

#include "engine/Node.h"

namespace tricklet {

/// A drag on one piece that moves another object: a lever that slides a shelf, a lead that pulls a dog. The
/// object's local position moves by the pointer's movement times `speed`, from where it stood at the press.
class RemoteDrag {
public:
    /// When the finger goes down on the handle.
    void Grab(Ref<Node> moved, Vec2 pointer) {
        moved_ = moved;
        preP = pointer;
        offset1 = moved->LocalPosition();
    }
    /// On each drag step after `Grab`. With `keepY`, the object's local height stays there.
    void Follow(Vec2 pointer, float speed, std::optional<float> keepY = {}) {
        if (!moved_) return;
        Vec2 next = offset1 + (pointer - preP) * speed;
        if (keepY) next.y = *keepY;
        moved_->SetLocalPosition(next);
        preP = pointer;
        offset1 = next;
    }
    /// Lets go, so that a drag elsewhere moves nothing.
    void Release() { moved_ = nullptr; }

private:
    Ref<Node> moved_;
    Vec2 preP, offset1;
};

}  // namespace tricklet
