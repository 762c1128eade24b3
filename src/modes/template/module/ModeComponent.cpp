/*
 * Finds a node's mode through the MainScript above it.
 */
#include "modes/template/module/ModeComponent.h"

#include "modes/template/module/MainScript.h"

namespace tricklet::Modes {

Module& ModeComponent::Mode() const {
    // A search that throws leaves this null, so the next call searches again.
    if (!mode_) mode_ = &ModeOf(GetNode());
    return *mode_;
}

Module& ModeComponent::ModeOf(const Node& node) {
    const Ref<MainScript> entry = node.GetInParents<MainScript>();
    if (!entry) throw Error("{} stands outside every mode", node.Path());
    return entry->Mode();
}

}  // namespace tricklet::Modes
