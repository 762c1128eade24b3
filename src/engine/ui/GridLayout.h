#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tricklet {

/// Cells of one size, filled row by row from the top.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size) { Change(cellSize_, size); }
    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing) { Change(spacing_, spacing); }
    /// None: as many as the width holds.
    void SetColumns(std::optional<int> columns) { Change(columns_, columns); }

    Dimensions Control() const override { return {true, true}; }
    using LayoutGroup::PreferredHeight;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;
    void Bind(Fields& f) override;

private:
    int ColumnsAt(float width) const;
    Vec2 BlockSize(int cells, int columns) const;

    Vec2 cellSize_{100, 100}, spacing_;
    std::optional<int> columns_;
};

}  // namespace tricklet
