/*
 * Lends a help view to another parent and takes it back to the holder that SetParent remembered.
 */
#include "level/help/LevelHelp.h"

namespace tricklet {

TRICKLET_COMPONENT(LevelHelp);

Vec2 LevelHelp::GetWH(int /*step*/) {
    SetActive(true);
    return Size();
}

void LevelHelp::SetParent(Ref<Node> holder) {
    holder_ = holder;
    InParent(holder);
}

void LevelHelp::InParent(Ref<Node> parent) {
    GetNode().SetParent(parent, Keep::LocalPose);
    SetScale(1);
    SetActive(true);
}

// The view itself stays active, so it is out of sight only if the holder is inactive.
void LevelHelp::Hide() { InParent(holder_); }

}  // namespace tricklet
