#pragma once

#include "level/cells/FrameCell.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A level in which one of Santa's things has to be brought out and then dragged into the frame.
class Level_xms_2_base : public Puzzle {
protected:
    static constexpr float kSlowReturn = 0.5f, kQuickReturn = 0.3f;

    void Bind(Fields& f) override;
    void Start() override;
    /// Empties the frame and puts the pieces home. An override calls this first.
    void Init() override;
    void OnDrag() final;
    void OnRelease() final;
    /// Tells the win screen where the frame hangs.
    Routine WaitWin(float seconds) override;

    /// `target` is being dragged.
    virtual void OnCarry() {}
    /// `target` was let go. By default it is framed or else sent home.
    virtual void OnDrop();

    /// Wins if `target` is the wanted thing and lies on the frame.
    bool TryFrame();
    /// Puts the wanted thing into the frame, and wins.
    void Frame(Ref<Node> thing);
    /// Whether `target` is one of `cellTrans`, which have a home to go back to.
    bool HasHome() const { return Nodes(cellTrans).Contains(target); }
    /// The cross and the way home for `target`, if it has one.
    void ReturnHome(float seconds);
    /// Whether exactly that piece is under each of the first two fingers.
    bool HasTwoFingersOn(Ref<OperateCell> piece);
    void TreeRotate(Ref<Node> tree, float degrees);

    Ref<FrameCell> frame;
    /// The frame's piece, and the wanted thing.
    Ref<OperateCell> frameCell, resultCell;
    std::vector<Ref<Node>> cellTrans;
    /// The level's trick is done.
    bool canWin = false;

private:
    /// Shrinks a piece to fit the frame as it comes near.
    void DragTarget(Ref<OperateCell> cell);
    void ReleaseTarget(Ref<OperateCell> cell);
};

}  // namespace tricklet
