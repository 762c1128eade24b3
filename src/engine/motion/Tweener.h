#pragma once

#include "engine/Shared.h"
#include "engine/motion/TweenState.h"

namespace tricklet {

/// Keeps and advances all tweens. Game code uses `Object::Animate` and its neighbours instead.
class Tweener {
public:
    static Tweener& I() { return Shared<Tweener>(); }

    /// One that is added from a tween's callback first moves in the next step.
    Tween Add(std::shared_ptr<Tween::State> state);
    /// Also those inside sequences, which go on without them.
    void KillIf(const std::function<bool(const Tween::State&)>& matches);
    void Step();

private:
    /// Holds a sequence's tweens too, so that one list serves for killing.
    std::vector<std::shared_ptr<Tween::State>> tweens_;
};

}  // namespace tricklet
