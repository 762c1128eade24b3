#pragma once

#include <array>
#include <map>

#include "framework/MonoBase.h"
#include "framework/ObjPool.h"
#include "framework/list/ScrollRectPro.h"

namespace tricklet::Kestrel {

enum class ItemLayout { Horizontal = 0, Vertical = 1, Grid = 2 };

struct LayoutData {
    int count = 0;
    ItemLayout layout = ItemLayout::Horizontal;
    Vec2 cellSize, spacing;
    Insets padding;
};

struct ItemData {
    int Index = 0;
    /// The cell's centre from the content's top left corner, y up.
    Vec2 Pos;
};

/// A cell of a recycling list.
class IItemEntity : public MonoBase {
public:
    /// The cell now stands for the entry in `itemData`.
    virtual void ItemShow(const Args& datas) = 0;
    virtual void ItemHide() {}
    /// For the list's owner, when a shown entry has changed.
    virtual void Refresh(const Args& /*datas*/) {}

    ItemData itemData;
};

using ItemCellPool = ObjPool<IItemEntity>;

/// The owner of a recycling list.
class ItemManager {
public:
    virtual Template CellTemplate() const = 0;
    /// Markers of the visible window's top and bottom edges; for a row, its left and right ones.
    virtual std::array<Ref<Node>, 2> Anchors() const = 0;
    virtual Args GetEntityParams(int index) = 0;

protected:
    ~ItemManager() = default;
};

/// A list of any length that keeps cells only for the entries in view.
class RecycleScrollRect : public ScrollRectPro {
public:
    /// Sets the list up, or lays it out anew if the count has changed. The manager is borrowed for as
    /// long as the list scrolls.
    void Init(ItemManager& manager, const LayoutData& layoutData);
    /// Scrolls an entry to the middle, as far as the ends allow.
    void FocusItem(int index);
    /// Parks every cell.
    void OnHide();

    /// The shown cells by entry index.
    const std::map<int, Ref<IItemEntity>>& EntityPair() const { return shown_; }
    int Column() const { return columns_; }
    int Row() const { return (layout_.count + columns_ - 1) / columns_; }

private:
    bool IsRow() const { return layout_.layout == ItemLayout::Horizontal; }
    void SizeContent();
    Vec2 PositionOf(int index) const;
    Vec2 FromContentCorner(Vec2 worldPoint) const;
    void RefreshView();
    void ShowCell(int index);
    void ParkCell(int index);

    ItemManager* manager_ = nullptr;
    LayoutData layout_;
    int columns_ = 1;
    ItemCellPool pool_;
    Ref<Node> parking_;
    std::map<int, Ref<IItemEntity>> shown_;
};

}  // namespace tricklet::Kestrel
