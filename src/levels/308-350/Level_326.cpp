#include "levels/kit/Puzzle.h"

namespace tricklet {

/// `resultCell` lies on `checkCell`. Let go anywhere off it, it goes to `winAn` and the level is won; let go
/// on it again, nothing happens. A tap on any piece is a cross. The pieces of `cellTrans` start at home.
class Level_326 : public Puzzle {
    static constexpr float kGlideSeconds = 0.5f, kWinWait = 0.5f;

    Ref<OperateCell> resultCell, checkCell;
    Ref<Node> winAn;
    std::vector<Ref<OperateCell>> cellTrans;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("checkCell", checkCell)("winAn", winAn)("cellTrans", cellTrans);
    }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
    }

    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || target != resultCell || PieceUnder(resultCell) == checkCell) return;
        Decide();
        Glide(resultCell, winAn->Position(), kGlideSeconds, {this, [this] { Solve(content, kWinWait); }});
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (win || mask || !cell) return;
        Fail(cell);
        target = {};
    }
};
TRICKLET_COMPONENT(Level_326);

}  // namespace tricklet
