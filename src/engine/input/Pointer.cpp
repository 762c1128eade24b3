/*
 * Finds the nodes under a point by walking the canvas tree. Layouts are flushed first, so that the
 * test meets current rectangles. Children are visited last to first and before their parent, which
 * puts the front node first.
 */
#include "engine/input/Pointer.h"

#include <ranges>

#include "engine/Scene.h"
#include "engine/ui/Layout.h"

namespace tricklet {

namespace {

bool IsFilteredOut(Ref<Node> node, Vec2 point) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const auto* filter = dynamic_cast<const HitFilter*>(component.get());
            if (filter && component->IsEnabled() && !filter->AcceptsHit(point)) return true;
        }
    }
    return false;
}

void Collect(Node& node, Vec2 point, std::vector<Ref<Node>>& hits) {
    if (!node.IsActiveSelf() || node.IsEnding()) return;
    // Comes before this node's own test, so a child that sticks out of its parent can still be
    // hit.
    for (const auto& child : node.ChildList() | std::views::reverse) Collect(*child, point, hits);
    if (node.IsHittable() && node.Contains(point) && !IsFilteredOut(&node, point)) hits.emplace_back(&node);
}

}  // namespace

std::vector<Ref<Node>> Raycast(Vec2 screenPoint) {
    Layouts::Flush();
    std::vector<Ref<Node>> hits;
    Collect(Scene::I().Canvas(), screenPoint, hits);
    return hits;
}

}  // namespace tricklet
