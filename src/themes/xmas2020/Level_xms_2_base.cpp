/*
 * Dragging and releasing follow a fixed order here, into which the levels hook OnCarry and OnDrop.
 * A drag rescales the piece before the hook, so a scale set by the level prevails; a release calls
 * the hook first and then restores the scale. Both stop early without a target or while mask is
 * set, so the two hooks can use target without a null check.
 */
#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

void Level_xms_2_base::Bind(Fields& f) {
    f("FrameCell", frame)("frameCell", frameCell)("cellTrans", cellTrans).Optional("resultCell", resultCell);
    f.State("canWin", canWin);
}

void Level_xms_2_base::Start() {
    std::vector<Ref<Node>> movable = cellTrans;
    if (resultCell) movable.push_back(resultCell);
    InitLimitCells(movable);
}

void Level_xms_2_base::Init() {
    Puzzle::Init();
    canWin = false;
    frame->Init();
    PutHome(cellTrans);
}

void Level_xms_2_base::OnDrag() {
    if (!target || mask) return;
    DragTarget(target);
    OnCarry();
    frame->Focus(PieceUnder(target) == frameCell);
}

void Level_xms_2_base::OnRelease() {
    if (!target || mask) return;
    OnDrop();
    ReleaseTarget(target);
    frame->Focus(false);
}

Routine Level_xms_2_base::WaitWin(float seconds) {
    co_yield Seconds{seconds};
    Win(frame->Position());
}

void Level_xms_2_base::OnDrop() {
    if (!TryFrame()) ReturnHome(kSlowReturn);
}

bool Level_xms_2_base::TryFrame() {
    // canWin is not tested here; a level whose thing is in reach before the trick is done has to
    // hold it back itself.
    if (target != resultCell || PieceUnder(resultCell) != frameCell) return false;
    Frame(resultCell);
    return true;
}

void Level_xms_2_base::Frame(Ref<Node> thing) {
    thing->SetActive(false);
    frame->Win();
    Solve(frameCell, 0.5f);
}

void Level_xms_2_base::ReturnHome(float seconds) {
    if (HasHome()) Reject(target, seconds);
}

bool Level_xms_2_base::HasTwoFingersOn(Ref<OperateCell> piece) {
    const auto touches = Input::I().Touches();
    return touches.size() >= 2 && UiHitted(touches[0].position, 0) == piece &&
           UiHitted(touches[1].position, 0) == piece;
}

void Level_xms_2_base::TreeRotate(Ref<Node> tree, float degrees) {
    Animate(tree).Kill();
    // A punch cut short leaves the tree tilted, so it is set upright before the next.
    tree->SetRotation(0);
    Animate(tree).PunchRotation(degrees, 1);
}

void Level_xms_2_base::DragTarget(Ref<OperateCell> cell) {
    const std::optional<float> framed = frame->GetCellScale(cell);
    const float way =
        Distance(content->ToLocal(cell->Position()), frame->GetNode().LocalPosition()) / FrameCell::DISLIMIT;
    // The piece has its framed scale at the frame and full size at DISLIMIT: with a framed scale
    // of 0.4, half way gives 0.7.
    if (framed && way <= 1) cell->SetScale(Lerp(*framed, 1.f, way));
}

void Level_xms_2_base::ReleaseTarget(Ref<OperateCell> cell) {
    if (frame->GetCellScale(cell)) Animate(cell).Scale(1, 0.3f);
}

}  // namespace tricklet
