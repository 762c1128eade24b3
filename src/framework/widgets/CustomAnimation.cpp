/*
 * Starts entrance tweens on nodes that the caller hands in, and keeps no state between calls.
 */
#include "framework/widgets/CustomAnimation.h"

namespace tricklet::Kestrel {
namespace {

constexpr float kOffScreenX = -2000;

}  // namespace

Tween CustomAnimation::PlayScale(Ref<Node> target, Callback<> call, float startScale, float seconds) {
    // `Scale` below names only the end value, so the start has to be on the node first.
    target->SetScale(startScale);
    return Animate(target).Scale(1, seconds).SetEase(Ease::OutBack).OnComplete(std::move(call));
}

Tween CustomAnimation::PlayPosition(Ref<Node> target, Ref<Node> posTran, Callback<> call, float seconds) {
    return Animate(target)
        .Move(posTran->Position(), seconds)
        .SetEase(Ease::OutCubic)
        .OnComplete(std::move(call));
}

void CustomAnimation::RecoverHorContent(Ref<Node> target) {
    // The present y is read back so that just x changes.
    target->SetAnchoredPosition({kOffScreenX, target->AnchoredPosition().y});
}

}  // namespace tricklet::Kestrel
