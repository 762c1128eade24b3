/*
 * Computes node sizes from children, spacing and padding, then writes them to the node itself. The
 * linear controllers share `LinedUp`, which totals both axes, and each uses the one it runs along.
 * The grid controller sets the cell size first, then derives rows from the child count and height
 * from the rows. Nothing here watches the children, so a caller has to ask again after they
 * change.
 */
#include "framework/widgets/LayoutControllers.h"

#include "engine/Scene.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"

namespace tricklet::Kestrel {
namespace {

/// What `children` and `extra` take when they are lined up across (x) and down (y), with the padding.
Vec2 LinedUp(const LinearLayout& group, const std::vector<Ref<Node>>& children, float extra = 0,
             bool addChild = false) {
    // `extra` earns a gap of its own only if it is positive and `addChild` is set.
    const auto count = std::ssize(children) + (addChild && extra > 0 ? 1 : 0);
    // Goes into both axes, as the caller drops one. Three children 100 high, a spacing of 10 and
    // an added `extra` of 50 give 50 + 3 * 10 = 80 here, and 380 in height before padding.
    const float loose = extra + (count > 1 ? group.Spacing() * static_cast<float>(count - 1) : 0);
    const Insets padding = group.Padding();
    Vec2 total{loose + padding.left + padding.right, loose + padding.top + padding.bottom};
    for (const Ref<Node> child : children) total += child->Size();
    return total;
}

// Rounds up: 7 cells in 3 columns give 9 / 3 = 3 rows, and no cells give 0. `columns` must not be
// zero.
int RowsFor(int cells, int columns) { return (cells + columns - 1) / columns; }

float GridHeight(const GridLayout& grid, int rows) {
    const float pitch = grid.CellSize().y + grid.Spacing().y;
    // The pitch counts a gap after the last row too, so one is taken off: 3 rows of 100 with gaps
    // of 10 take 330 - 10 = 320, plus padding.
    return pitch * static_cast<float>(rows) - grid.Spacing().y + grid.Padding().top + grid.Padding().bottom;
}

}  // namespace

TRICKLET_COMPONENT(GridLayoutRoot);
TRICKLET_COMPONENT(VerticalLayoutController);
TRICKLET_COMPONENT(HorizontalLayoutController);
TRICKLET_COMPONENT(GridLayoutController);

void GridLayoutRoot::RepaireWidthHeight(float width, float height, float minHeight) {
    SetSize({width, minHeight > 0 ? std::max(height, minHeight) : height});
}

void GridLayoutRoot::ForceRebuildLayout() { Layouts::Rebuild(this); }

Vec2 VerticalLayoutController::RepaireWidthHeightWithActive() {
    const auto group = Get<VerticalLayout>();
    if (!group) return {};
    auto children = GetNode().Children();
    // Looks at each child's own switch, not at whether its parents are active.
    std::erase_if(children, [](Ref<Node> child) { return !child->IsActiveSelf(); });
    GetNode().SetHeight(LinedUp(*group, children).y);
    return Size();
}

Vec2 VerticalLayoutController::RepaireWidthHeight(float extra, float minHeight, bool addChild) {
    const auto group = Get<VerticalLayout>();
    if (!group) return {};
    const Vec2 size{Size().x, LinedUp(*group, GetNode().Children(), extra, addChild).y};
    RepaireWidthHeight(size.x, size.y, minHeight);
    // The measured size, not the node's: content of 380 with a `minHeight` of 500 makes the node
    // 500 high but answers 380.
    return size;
}

Vec2 HorizontalLayoutController::RepaireWidthHeight() {
    const auto group = Get<HorizontalLayout>();
    if (!group) return {};
    const auto children = GetNode().Children();
    // The height comes from the last child alone, and is 0 without children.
    SetSize({LinedUp(*group, children).x, children.empty() ? 0 : children.back()->Size().y});
    return Size();
}

Vec2 HorizontalLayoutController::RepaireWidthHeight(float extra, float minHeight, bool addChild) {
    const auto group = Get<HorizontalLayout>();
    if (!group) return {};
    const Vec2 size{LinedUp(*group, GetNode().Children(), extra, addChild).x, Size().y};
    RepaireWidthHeight(size.x, size.y, minHeight);
    return size;
}

Vec2 GridLayoutController::RepairSize(Vec2 cellSize) {
    const auto grid = Get<GridLayout>();
    if (!grid) return {};
    grid->SetCellSize(cellSize);
    const float width = Scene::I().Canvas().Size().x, gap = grid->Spacing().x;
    const float room = width - grid->Padding().left - grid->Padding().right;
    // n columns need n cells and n - 1 gaps, so one gap is added to the room: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3, where 320 / 110 would be cut to 2. The minimum of 1
    // also keeps `RowsFor` from dividing by zero.
    const int columns = std::max(static_cast<int>((room + gap) / (cellSize.x + gap)), 1);
    const int rows = RowsFor(GetNode().ChildCount(), columns);
    SetSize({width, GridHeight(*grid, rows)});
    return {static_cast<float>(columns), static_cast<float>(rows)};
}

void GridLayoutController::RepairSize(Insets padding, Vec2 space, Vec2 cellSize, int col) {
    const auto grid = Get<GridLayout>();
    if (!grid) return;
    grid->SetCellSize(cellSize);
    grid->SetPadding(padding);
    grid->SetSpacing(space);
    // A `col` below 1 counts as 1, and an empty grid keeps the height of one row. The width stays.
    GetNode().SetHeight(GridHeight(*grid, std::max(RowsFor(GetNode().ChildCount(), std::max(col, 1)), 1)));
}

void GridLayoutController::RepairSize(Insets padding, Vec2 space, Vec2 cellSize, int col, float posY) {
    // Without this the node would still be moved below, although nothing had been sized.
    if (!Get<GridLayout>()) return;
    RepairSize(padding, space, cellSize, col);
    // Reads the height just set, so it must come last. With `posY` 200 and a height of 300 the
    // node goes to 250; half its height below that is 100, the line at `posY` / 2.
    SetAnchoredPosition({0, (posY + Size().y) / 2});
}

}  // namespace tricklet::Kestrel
