#pragma once

#include "engine/Callback.h"
#include "engine/motion/Tween.h"
#include "framework/Manager.h"

namespace tricklet::Kestrel {

/// Entrances for things that are no panel of their own. A tween ends with its target.
class CustomAnimation : public Manager {
public:
    static CustomAnimation& I() { return Shared<CustomAnimation>(); }

    /// Grows from `startScale` to full size, overshooting a little.
    Tween PlayScale(Ref<Node> target, Callback<> call, float startScale, float seconds);
    void RecoveScale(Ref<Node> target, float scale) { target->SetScale(scale); }
    /// Glides to where `posTran` stands now.
    Tween PlayPosition(Ref<Node> target, Ref<Node> posTran, Callback<> call, float seconds);
    /// Puts the node off the screen to the left.
    void RecoverHorContent(Ref<Node> target);
};

}  // namespace tricklet::Kestrel
