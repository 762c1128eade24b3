#pragma once

#include <optional>

#include "engine/Component.h"

namespace tricklet {

/// Layouts are lazy. A change of size, content, activity or order marks the groups and fitters at and
/// above it, and they catch up at the end of the step or before a raycast. Moving a node marks nothing.
namespace Layouts {

/// Brings everything that is marked and on show up to date. Costs nothing when nothing is.
void Flush();
/// Lays out a node and all that is shown below it right now, marked or not, even if it is hidden itself.
void Rebuild(Ref<Node> node);

/// What a node asks for: its `LayoutElement`'s wish, else what its group or its graphic needs, else the
/// size it has.
float PreferredWidth(const Node& node);
float PreferredHeight(const Node& node, float width);
/// At its present width.
inline float PreferredHeight(const Node& node) { return PreferredHeight(node, node.Size().x); }

/// The size that a node takes when no group dictates one: its own, or what its `SizeFitter` makes of it.
float OwnWidth(const Node& node);
float OwnHeight(const Node& node, float width);

}  // namespace Layouts

/// A yes or no for each direction. Templates write "width", "height", "both" or "none".
struct Dimensions {
    bool width = false, height = false;
    bool operator==(const Dimensions&) const = default;
};

void Read(const FieldValue& value, Dimensions& out);

/// A component whose settings shape a layout.
class LayoutComponent : public Component {
protected:
    void OnEnable() override { GetNode().InvalidateLayout(); }
    void OnDisable() override { GetNode().InvalidateLayout(); }

    template <class T>
    void Change(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) GetNode().InvalidateLayout();
    }
};

/// A node's own say in the group that holds it.
class LayoutElement : public LayoutComponent {
public:
    /// The group neither counts nor places an ignored node.
    bool IsIgnored() const { return ignored_; }
    void SetIgnored(bool ignored) { Change(ignored_, ignored); }

    std::optional<float> PreferredWidth() const { return width_; }
    void SetPreferredWidth(std::optional<float> width) { Change(width_, width); }
    std::optional<float> PreferredHeight() const { return height_; }
    void SetPreferredHeight(std::optional<float> height) { Change(height_, height); }
    /// Whether it takes a share of the room that is left over along a row or column.
    bool IsFlexible() const { return flexible_; }

    void Bind(Fields& f) override;

private:
    std::optional<float> width_, height_;
    bool ignored_ = false, flexible_ = false;
};

/// Keeps its node at the preferred size. The node grows away from its pivot.
class SizeFitter : public LayoutComponent {
public:
    Dimensions Fit() const { return fit_; }
    void SetFit(Dimensions fit) { Change(fit_, fit); }

    void Bind(Fields& f) override;

private:
    Dimensions fit_{true, true};
};

}  // namespace tricklet
