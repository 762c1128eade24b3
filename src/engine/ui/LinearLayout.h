#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tricklet {

/// What rows and columns have in common.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { Change(spacing_, spacing); }
    /// A controlled child gets its preferred size, but is never wider than the room there is.
    Dimensions Control() const override { return control_; }
    void SetControl(Dimensions control) { Change(control_, control); }
    /// Where spare room is shared out: controlled children grow into it, the others spread out.
    void SetExpand(Dimensions expand) { Change(expand_, expand); }

    using LayoutGroup::PreferredHeight;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;
    void Bind(Fields& f) override;

protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}

private:
    class Track;

    Track Widths(const std::vector<Node*>& members) const;
    Track Heights(const std::vector<Node*>& members, const Track& widths) const;

    bool vertical_;
    float spacing_ = 0;
    Dimensions control_, expand_;
};

/// A row, from left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(false) {}
};

/// A column, from the top down.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(true) {}
};

}  // namespace tricklet
