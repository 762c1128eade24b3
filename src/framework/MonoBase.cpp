/*
 * Applies a widget's placement to its node: scale one first, then the anchors, then the offsets.
 */
#include "framework/MonoBase.h"

namespace tricklet::Kestrel {

TRICKLET_COMPONENT(MonoEmpty);

void MonoBase::InitLayout(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    SetScale(1);
    GetNode().SetAnchors(anchorMin, anchorMax);
    GetNode().SetOffsets(offsetMin, offsetMax);
}

}  // namespace tricklet::Kestrel
