#pragma once

#include "engine/Component.h"

namespace tricklet::Kestrel {

/// Sizes its own node, on request, to hold the children of the layout group that it stands beside.
/// The operations that measure answer that size, or zero without a group.
class GridLayoutRoot : public Component {
public:
    virtual Vec2 RepaireWidthHeight() { return {}; }
    virtual Vec2 RepaireWidthHeightWithActive() { return {}; }
    /// Holds all children and `extra` more units along the group, spaced as one more child if
    /// `addChild`. `minHeight` affects the node but not the answer.
    virtual Vec2 RepaireWidthHeight(float /*extra*/, float /*minHeight*/, bool /*addChild*/) { return {}; }
    /// Takes that size, but at least `minHeight` if that is positive.
    virtual void RepaireWidthHeight(float width, float height, float minHeight);
    virtual void ForceRebuildLayout();
};

class VerticalLayoutController : public GridLayoutRoot {
public:
    using GridLayoutRoot::RepaireWidthHeight;
    /// Holds the active children.
    Vec2 RepaireWidthHeightWithActive() override;
    Vec2 RepaireWidthHeight(float extra, float minHeight, bool addChild) override;
};

class HorizontalLayoutController : public GridLayoutRoot {
public:
    using GridLayoutRoot::RepaireWidthHeight;
    /// Holds all children, and is as high as the last.
    Vec2 RepaireWidthHeight() override;
    Vec2 RepaireWidthHeight(float extra, float minHeight, bool addChild) override;
};

/// The same for a `GridLayout`.
class GridLayoutController : public Component {
public:
    /// Spans the canvas with as many columns as fit. Answers (columns, rows).
    Vec2 RepairSize(Vec2 cellSize);
    /// Takes the height of `col` columns.
    void RepairSize(Insets padding, Vec2 space, Vec2 cellSize, int col);
    /// The same, then stands on the line that is `posY` / 2 above its anchor.
    void RepairSize(Insets padding, Vec2 space, Vec2 cellSize, int col, float posY);
};

}  // namespace tricklet::Kestrel
