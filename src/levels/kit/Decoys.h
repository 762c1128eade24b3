#pragma once

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A level that offers things only to be tried, `gongJuCell`: each one let go after a drag glides back to
/// where it began, with a cross on it.
class DecoyPuzzle : public Puzzle {
protected:
    static constexpr float kDecoyBackSeconds = 0.5f;

    void Bind(Fields& f) override { f("gongJuCell", gongJuCell); }

    /// For `Init`: stops the decoys and puts them back where they began, and makes them `draggable` when
    /// that is given; otherwise they stay as draggable as the template made them.
    void PutDecoysBack(std::optional<bool> draggable = {}) {
        for (const Ref<OperateCell>& decoy : gongJuCell) {
            Animate(decoy).Kill();
            if (draggable) decoy->CanMove = *draggable;
        }
        PutHome(gongJuCell);
    }
    /// While a level plays out its answer, the decoys stay where they are.
    void FreezeDecoys() {
        for (const Ref<OperateCell>& decoy : gongJuCell) decoy->CanMove = false;
    }
    /// For `OnRelease`: when `target` is a decoy, sends it back with the cross, and answers true.
    bool ReturnDecoy() {
        if (!IsDecoy(target)) return false;
        Reject(target, kDecoyBackSeconds);
        return true;
    }
    bool IsDecoy(const Ref<OperateCell>& piece) const { return Nodes(gongJuCell).Contains(piece); }

    std::vector<Ref<OperateCell>> gongJuCell;
};

}  // namespace tricklet
