#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace tricklet {

/// Places its node's active children, first to last. While it is disabled it leaves them alone.
class LayoutGroup : public LayoutComponent {
public:
    Insets Padding() const { return padding_; }
    void SetPadding(Insets padding) { Change(padding_, padding); }
    /// Where the children gather when there is room to spare: (0, 1) is top left, (0.5, 0.5) the centre.
    Vec2 Alignment() const { return alignment_; }
    void SetAlignment(Vec2 alignment) { Change(alignment_, alignment); }
    /// Rows run from right to left, columns from the bottom up.
    void SetReversed(bool reversed) { Change(reversed_, reversed); }

    /// Whether a group would place this child.
    static bool TakesPart(const Node& child);
    /// Where the group sets its children's sizes. Elsewhere they keep their own.
    virtual Dimensions Control() const = 0;

    /// The size that just holds the children and the padding.
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
    float PreferredHeight() const { return PreferredHeight(Size().x); }

    /// Places the children now. `Layouts::Rebuild` does the levels below them too.
    virtual void Arrange() = 0;

protected:
    void BindGroup(Fields& f);
    /// The children that take part.
    std::vector<Node*> Members() const;
    /// The node's rectangle less the padding, in its own space.
    Rect Interior() const;
    static void Place(Node& child, Vec2 topLeft, Vec2 size);

    Insets padding_;
    Vec2 alignment_{0.5f, 0.5f};
    bool reversed_ = false;
};

}  // namespace tricklet
