/*
 * Picks the children a group places, finds the room inside the padding, and puts one child into a
 * given box. Members keeps the child order and hands out plain pointers that the child list still
 * owns.
 */
#include "engine/ui/LayoutGroup.h"

namespace tricklet {

bool LayoutGroup::TakesPart(const Node& child) {
    const auto* element = child.GetRaw<LayoutElement>();
    const bool ignored = element && element->IsEnabled() && element->IsIgnored();
    return child.IsActiveSelf() && !child.IsEnding() && !ignored;
}

void LayoutGroup::BindGroup(Fields& f) { f("padding", padding_)("align", alignment_)("reverse", reversed_); }

std::vector<Node*> LayoutGroup::Members() const {
    std::vector<Node*> members;
    for (const auto& child : GetNode().ChildList()) {
        if (TakesPart(*child)) members.push_back(child.get());
    }
    return members;
}

Rect LayoutGroup::Interior() const {
    const Rect rect = GetNode().LocalRect();
    return {rect.min + Vec2{padding_.left, padding_.bottom}, rect.max - Vec2{padding_.right, padding_.top}};
}

void LayoutGroup::Place(Node& child, Vec2 topLeft, Vec2 size) {
    // A stretched child would follow the size that is itself worked out from the children.
    if (child.AnchorMin() != child.AnchorMax()) child.SetAnchors({0, 1}, {0, 1});
    child.SetSize(size);
    // Goes down from the top left to the bottom left corner, then adds the pivot's share: (0, 100)
    // with size (40, 20) and a centred pivot gives (20, 90).
    child.SetLocalPosition(topLeft - Vec2{0, size.y} + size * child.Pivot());
}

}  // namespace tricklet
