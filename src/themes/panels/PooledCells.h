#pragma once

#include <vector>

#include "framework/ObjPool.h"

namespace tricklet {

/// The cells of one kind in a list that is filled anew each time it is shown. As a field, it is their
/// template.
template <class Cell>
class PooledCells {
public:
    /// One more, as the last child of `list`.
    Ref<Cell> Add(Ref<Node> list) {
        const Ref<Cell> cell = shown_.emplace_back(pool_.PopOne());
        cell->GetNode().SetParent(list, Keep::LocalPose);
        return cell;
    }
    /// Moves them all to `parking`, a hidden node, to wait for their next use.
    void Clear(Ref<Node> parking) {
        for (const Ref<Cell> cell : std::exchange(shown_, {})) {
            cell->GetNode().SetParent(parking, Keep::LocalPose);
            pool_.PushOne(cell);
        }
    }
    /// In the order in which they were added.
    const std::vector<Ref<Cell>>& Shown() const { return shown_; }

    friend void Read(const FieldValue& value, PooledCells& out) {
        Template cell;
        Read(value, cell);
        out.pool_ = Kestrel::ObjPool<Cell>(cell);
    }

private:
    Kestrel::ObjPool<Cell> pool_;
    std::vector<Ref<Cell>> shown_;
};

}  // namespace tricklet
