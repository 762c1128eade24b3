#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drag `numCell` off the piece that it is written on, and let go.
class Level_78 : public Puzzle {
    Ref<OperateCell> numCell;
    /// What jumps to `anchor` at the win.
    Ref<Node> hill, anchor;
    Ref<Image> targetImg;
    /// `targetImg` before and after.
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override {
        f("numCell", numCell)("hill", hill)("anchor", anchor)("targetImg", targetImg)("sprites", sprites);
        f("cellTrans", cellTrans);
    }
    void Start() override { InitLimitCells({numCell}); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        targetImg->SetSprite(sprites.at(0));
    }
    void OnRelease() override {
        if (!target || PieceUnder(numCell)) return;
        hill->SetPosition(anchor->Position());
        targetImg->SetSprite(sprites.at(1));
        Solve(target, 1);
    }
};
TRICKLET_COMPONENT(Level_78);

}  // namespace tricklet
