#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Dragging `ctrlCell` moves `controlTarget` by the finger's movement times `speed`, never out of the play
/// area. `maskCell` dropped on `checkcell` shrinks away into `doorAn`; any other piece named by its index, or
/// `maskCell` dropped elsewhere, glides back to its marker, and the cross shows.
///
/// `cellOriPos[i]` marks where `cellTrans[i]` starts; pieces named by an index are named by theirs.
class Level_263 : public Puzzle {
    static constexpr float kBack = 0.5f, kIn = 0.5f, kShrunk = 0.3f, kWinAfter = 1;

    Ref<OperateCell> ctrlCell, maskCell, checkcell;
    Ref<Node> controlTarget, doorAn;
    std::vector<Ref<Node>> cellTrans, cellOriPos;
    float speed = 1;

    /// `controlTarget`'s local position, and the pointer, at the press or the last drag frame.
    Vec2 offset1, preP;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("controlTarget", controlTarget)("speed", speed)("maskCell", maskCell);
        f("checkcell", checkcell)("doorAn", doorAn)("cellTrans", cellTrans)("cellOriPos", cellOriPos);
        f.State("win", win);
    }
    void Start() override { InitLimitCells(std::vector{controlTarget}); }
    void Init() override {
        Puzzle::Init();
        mask = win = false;
        PutOnMarkers(cellTrans, cellOriPos);
        for (const Ref<Node>& cell : cellTrans) {
            cell->SetActive(true);
            cell->SetScale(1);
        }
        Animate(maskCell).Kill();
        maskCell->GetNode().SetScale(1);
        maskCell->GetNode().SetHittable(true);
    }
    void OnPress() override {
        if (target != ctrlCell) return;
        preP = Input::I().Pointer();
        offset1 = controlTarget->LocalPosition();
    }
    void OnDrag() override {
        if (target != ctrlCell) return;
        const Vec2 curP = Input::I().Pointer();
        controlTarget->SetLocalPosition(offset1 + (curP - preP) * speed);
        preP = curP;
        offset1 = controlTarget->LocalPosition();
    }
    void OnRelease() override {
        const std::optional<std::size_t> index = IndexInName(target, cellOriPos.size());
        if (!index) return;
        if (target == maskCell && PieceUnder(maskCell) == checkcell) {
            Decide();
            maskCell->GetNode().SetHittable(false);
            Animate(maskCell).Scale(kShrunk, kIn);
            StartRoutine(MoveTo(maskCell, doorAn, kIn, {this, [this] {
                                                            Deactivate(maskCell);
                                                            Solve(content, kWinAfter);
                                                        }}));
        } else {
            StartRoutine(MoveTo(target, cellOriPos[*index], kBack));
            Fail(content);
        }
    }
};
TRICKLET_COMPONENT(Level_263);

}  // namespace tricklet
