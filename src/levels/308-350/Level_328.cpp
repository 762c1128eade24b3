#include "levels/kit/Puzzle.h"

namespace tricklet {

/// `resultCell` is dragged about, never above the top of the play area nor below its bottom. Let go of
/// beyond the line at either side, `winLan` or `winRan`, it has gone, and the level is won. A tap on any
/// piece is a cross.
class Level_328 : public Puzzle {
    Ref<OperateCell> resultCell;
    Ref<Node> winLan, winRan;

    Vec2 cellPos;

    void Bind(Fields& f) override { f("resultCell", resultCell)("winLan", winLan)("winRan", winRan); }
    void Init() override {
        Puzzle::Init();
        if (cellPos == Vec2{}) cellPos = resultCell->GetNode().Position();
        resultCell->GetNode().SetPosition(cellPos);
        Activate(resultCell);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        Node& piece = resultCell->GetNode();
        const Vec2 at = piece.Position();
        piece.SetPosition({at.x, std::max(std::min(at.y, Top->Position().y), Bottom->Position().y)});
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!win && !mask && cell) Fail(cell);
    }
    void OnRelease() override {
        if (win || mask) return;
        const float x = resultCell->GetNode().Position().x;
        if (x >= winLan->Position().x && x <= winRan->Position().x) return;
        Decide();
        Deactivate(resultCell);
        Solve(content, 0.5f);
    }
};
TRICKLET_COMPONENT(Level_328);

}  // namespace tricklet
