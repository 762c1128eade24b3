#pragma once

#include <vector>

#include "engine/Component.h"

namespace tricklet {

/// Something that others hide under until it lets them out. Level/cells/Hen is one.
class Hen : public Component {
public:
    /// Shows each chick on the hen and sends it to the anchor of the same number.
    void ChickOut(const std::vector<Ref<Node>>& targets);

    void Bind(Fields& f) override { f("anchors", anchors); }

private:
    std::vector<Ref<Node>> anchors;
};

}  // namespace tricklet
