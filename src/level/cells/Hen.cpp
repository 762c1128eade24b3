/*
 * Gathers the chicks at the hen's position, shows them and runs them out to their anchors.
 */
#include "level/cells/Hen.h"

#include "engine/motion/Tween.h"

namespace tricklet {

TRICKLET_COMPONENT(Hen);

void Hen::ChickOut(const std::vector<Ref<Node>>& targets) {
    constexpr float kRunSeconds = 0.3f;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        targets[i]->SetPosition(Position());
        targets[i]->SetActive(true);
        // The hen needs at least as many anchors as there are targets, since at() throws past the
        // last.
        Animate(targets[i]).Move(anchors.at(i)->Position(), kRunSeconds).SetEase(Ease::InQuad);
    }
}

}  // namespace tricklet
