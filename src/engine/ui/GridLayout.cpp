/*
 * Places equal cells in rows and reports the size they need. `ColumnsAt` settles the column count
 * for a width, and `BlockSize` turns cells and columns into an extent without padding, which both
 * measuring and `Arrange` use.
 */
#include "engine/ui/GridLayout.h"

namespace tricklet {

TRICKLET_COMPONENT(GridLayout);

void GridLayout::Bind(Fields& f) {
    f("cell", cellSize_)("spacing", spacing_)("columns", columns_);
    BindGroup(f);
}

float GridLayout::PreferredWidth() const {
    const int cells = static_cast<int>(Members().size());
    // Without a set count the grid asks for a near square: 7 cells give 3 columns.
    const int square = static_cast<int>(std::ceil(std::sqrt(cells)));
    return BlockSize(cells, std::max(1, columns_.value_or(square))).x + padding_.left + padding_.right;
}

float GridLayout::PreferredHeight(float width) const {
    return BlockSize(static_cast<int>(Members().size()), ColumnsAt(width)).y + padding_.top + padding_.bottom;
}

void GridLayout::Arrange() {
    const auto members = Members();
    const int cells = static_cast<int>(members.size());
    // Fewer cells than columns shrink the block, so alignment and reversal act on the filled
    // columns. With no cells this is 0, which `BlockSize` returns on before dividing.
    const int columns = std::min(ColumnsAt(Size().x), cells);
    const Rect interior = Interior();
    const Vec2 block = BlockSize(cells, columns), pitch = cellSize_ + spacing_;
    const Vec2 topLeft = interior.min + (interior.Size() - block) * alignment_ + Vec2{0, block.y};
    for (int i = 0; i < cells; ++i) {
        const int column = reversed_ ? columns - 1 - i % columns : i % columns, row = i / columns;
        Place(*members[i], topLeft + pitch * Vec2{static_cast<float>(column), static_cast<float>(-row)},
              cellSize_);
    }
}

int GridLayout::ColumnsAt(float width) const {
    if (columns_) return std::max(1, *columns_);
    // Cells that fill the width exactly must not lose a column to rounding.
    const float room = width - padding_.left - padding_.right + spacing_.x + 0.01f;
    // The extra spacing in `room` pays for the gap that the last column lacks: width 320 with
    // cells of 100 and spacing 10 gives 330.01 / 110, so 3.
    return std::max(1, static_cast<int>(room / std::max(1.f, cellSize_.x + spacing_.x)));
}

Vec2 GridLayout::BlockSize(int cells, int columns) const {
    if (cells == 0) return {};
    const int rows = (cells + columns - 1) / columns;
    const Vec2 counts{static_cast<float>(std::min(cells, columns)), static_cast<float>(rows)};
    return (cellSize_ + spacing_) * counts - spacing_;
}

}  // namespace tricklet
