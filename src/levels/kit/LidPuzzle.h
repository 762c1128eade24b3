#pragma once

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A box `resultBox` whose lid `resultTop` (its child) slides off to `anchor`.
///
/// The two-finger form: one finger holds the box and another rubs the lid; a single finger only drags the
/// box along, lid and all. Such a level calls `HoldBox` from `OnPress`, asks `LidRubbedWhileHeld` in
/// `OnErasure` and calls `LetGo` from `Init` and when the box is let go. The one-finger form simply slides
/// the lid off when `target == resultTop` is rubbed.
class LidPuzzle : public Puzzle {
protected:
    void Bind(Fields& f) override { f("resultBox", resultBox)("resultTop", resultTop)("anchor", anchor); }

    void SlideOff(Callback<> done = {}) { Glide(resultTop, anchor->Position(), 0.3f, std::move(done)); }

    /// The lid answers touches only while the first finger is on the box.
    void HoldBox() {
        if (target) resultTop->GetNode().SetHittable(target == resultBox);
    }
    bool LidRubbedWhileHeld() const { return target == resultBox && target2 == resultTop; }
    void LetGo() {
        target = target2 = nullptr;
        resultTop->GetNode().SetHittable(false);
    }

    Ref<OperateCell> resultBox, resultTop;
    /// Where the lid ends up.
    Ref<Node> anchor;
};

}  // namespace tricklet
