/*
 * Scrolls a long list with few cells by moving them between the content and a pool. `Init` sizes
 * the content for all entries, and scrolling then leads to `RefreshView`, which parks cells that
 * left the window and shows those that entered it. Places are worked out from the index alone, so
 * an entry needs no cell to have one. `Init` must come first, since it supplies the manager, the
 * pool and the layout.
 */
#include "framework/list/RecycleScrollRect.h"

namespace tricklet::Kestrel {
namespace {

constexpr Vec2 kTopLeft{0, 1}, kCentre{0.5f, 0.5f};

// Three cells of 100 with gaps of 10 take 320, as there is no gap after the last.
float Span(int cells, float cell, float gap) { return (cell + gap) * static_cast<float>(cells) - gap; }

}  // namespace

TRICKLET_COMPONENT(RecycleScrollRect);

void RecycleScrollRect::Init(ItemManager& manager, const LayoutData& layoutData) {
    // Done once, so the cells keep coming from the first manager's template and scrolling is
    // connected a single time.
    if (!manager_) {
        parking_ = Viewport()->CreateChild("Temp");
        parking_->SetActive(false);
        pool_ = ItemCellPool(manager.CellTemplate());
        onValueChanged.Connect(this, [this](Vec2) { RefreshView(); });
    }
    manager_ = &manager;
    if (layoutData.count == layout_.count) return;

    // Cells are parked while their indexes still belong to the old layout.
    OnHide();
    layout_ = layoutData;
    SetHorizontal(IsRow());
    SetVertical(!IsRow());
    // Sets the column count and content size that `RefreshView` relies on for places.
    SizeContent();
    RefreshView();
}

void RecycleScrollRect::SizeContent() {
    const auto& [count, kind, cell, gap, padding] = layout_;
    const float sides = padding.left + padding.right;
    if (IsRow()) {
        // At least 1, because `Row` and `PositionOf` divide by it.
        columns_ = std::max(count, 1);
        Content()->SetWidth(std::max(sides + Span(count, cell.x, gap.x), Viewport()->Size().x));
        return;
    }
    columns_ = 1;
    if (kind == ItemLayout::Grid && cell.x + gap.x > 0) {
        // One gap is added because the last column has none: width 330, sides 20, cells 100 and
        // gaps 5 give 315 / 105, or 3 columns.
        columns_ = std::max(static_cast<int>((Content()->Size().x - sides + gap.x) / (cell.x + gap.x)), 1);
    }
    Content()->SetHeight(
        std::max(padding.top + padding.bottom + Span(Row(), cell.y, gap.y), Viewport()->Size().y));
}

Vec2 RecycleScrollRect::PositionOf(int index) const {
    const Vec2 cell = layout_.cellSize, pitch = cell + layout_.spacing;
    const float left = (Content()->Size().x - Span(columns_, cell.x, layout_.spacing.x)) / 2;
    const int column = index % columns_, row = index / columns_;
    // With 3 columns of 100 by 100, gaps of 10, width 340 and no top padding, index 4 lies at
    // (170, -160).
    return {left + cell.x / 2 + pitch.x * static_cast<float>(column),
            -layout_.padding.top - cell.y / 2 - pitch.y * static_cast<float>(row)};
}

Vec2 RecycleScrollRect::FromContentCorner(Vec2 worldPoint) const {
    const Rect rect = Content()->LocalRect();
    // Brings the markers into the same frame as `PositionOf`, with y negative downwards.
    return Content()->ToLocal(worldPoint) - Vec2{rect.min.x, rect.max.y};
}

void RecycleScrollRect::RefreshView() {
    const auto markers = manager_->Anchors();
    const Vec2 first = FromContentCorner(markers[0]->Position()),
               last = FromContentCorner(markers[1]->Position());
    const auto inView = [&](int index) {
        const Rect cell = Rect::Around(PositionOf(index), layout_.cellSize);
        return IsRow() ? cell.max.x >= first.x && cell.min.x <= last.x
                       : cell.min.y <= first.y && cell.max.y >= last.y;
    };
    // Parking comes first, so that those cells serve the entries that have come into view.
    for (const auto& [index, cell] : std::map(shown_)) {
        // The loop walks a copy, because `ParkCell` removes from `shown_`.
        if (!inView(index)) ParkCell(index);
    }
    for (int index = 0; index < layout_.count; ++index) {
        if (inView(index) && !shown_.contains(index)) ShowCell(index);
    }
}

void RecycleScrollRect::ShowCell(int index) {
    const Ref<IItemEntity> cell = shown_[index] = pool_.PopOne();
    // Set before `ItemShow`, so the cell can read which entry it stands for.
    cell->itemData = {index, PositionOf(index)};
    Node& node = cell->GetNode();
    node.SetAnchors(kTopLeft, kTopLeft);
    node.SetPivot(kCentre);
    node.SetParent(Content(), Keep::LocalPose);
    node.SetScale(1);
    cell->ItemShow(manager_->GetEntityParams(index));
    node.SetAnchoredPosition(cell->itemData.Pos);
}

void RecycleScrollRect::ParkCell(int index) {
    const Ref<IItemEntity> cell = shown_.extract(index).mapped();
    cell->ItemHide();
    // The parking node is inactive, which keeps the cell hidden until it is reused.
    cell->GetNode().SetParent(parking_, Keep::LocalPose);
    pool_.PushOne(cell);
}

// Takes the first cell each time, since parking removes it from the map.
void RecycleScrollRect::OnHide() {
    while (!shown_.empty()) ParkCell(shown_.begin()->first);
}

void RecycleScrollRect::FocusItem(int index) {
    if (index < 0 || index >= layout_.count) return;
    const Vec2 view = Viewport()->Size(), travel = Content()->Size() - view, place = PositionOf(index);
    // Content no larger than the view has no travel, and dividing by it is avoided.
    if (IsRow() && travel.x > 0) {
        // Content 1000, view 400 and a centre at 500 give 300 / 600, or 0.5.
        SetHorizontalPosition(Clamp01((place.x - view.x / 2) / travel.x));
    } else if (!IsRow() && travel.y > 0) {
        const float cellBottom = Content()->Size().y + place.y - layout_.cellSize.y / 2;
        SetVerticalPosition(Clamp01((cellBottom - view.y / 2) / travel.y));
    }
    RefreshView();
}

}  // namespace tricklet::Kestrel
