/*
 * Slides a creature up from the bottom anchor to the top one and back down. InHole sets the child
 * that HoleOut later lowers.
 */
#include "level/cells/Hole.h"

#include "engine/motion/Tween.h"

namespace tricklet {
namespace {

constexpr float kRiseSeconds = 0.3f, kSinkSeconds = 0.2f;

}  // namespace

TRICKLET_COMPONENT(Hole);

void Hole::InHole(Ref<Node> target) {
    child_ = target;
    // Stops any earlier move first, which would otherwise drag the creature away from its new
    // start.
    Animate(target).Kill();
    target->SetParent(content, Keep::LocalPose);
    target->SetPosition(bottomAn->Position());
    target->SetHittable(false);
    Animate(target).Move(topAn->Position(), kRiseSeconds).SetEase(Ease::OutBack).OnComplete([target] {
        target->SetHittable(true);
    });
}

void Hole::HoleOut() {
    if (!child_) return;
    Animate(child_).Kill();
    // The child is kept after it has sunk, so another HoleOut lowers it and runs the action again.
    Animate(child_).Move(bottomAn->Position(), kSinkSeconds).SetEase(Ease::OutSine).OnComplete([this] {
        // A copy, since the action may well set the next one.
        const Callback<> action = ChildOutAction;
        action();
    });
}

}  // namespace tricklet
