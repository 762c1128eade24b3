#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drag `ufoCell` onto `manCell`: it flies over him to `winAn`, `maskTran` goes and `rayTran` comes. Any
/// other drop goes home with a cross where it was let go.
class Level_163 : public Puzzle {
    Ref<OperateCell> ufoCell, manCell;
    Ref<Node> winAn, maskTran, rayTran;
    /// The pieces, each named by its index here.
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override {
        f("ufoCell", ufoCell)("manCell", manCell)("winAn", winAn)("maskTran", maskTran)("rayTran", rayTran);
        f("cellTrans", cellTrans);
    }
    void Start() override { RequireIndexNames(cellTrans, "cellTrans"); }
    void Init() override {
        Puzzle::Init();
        Activate(maskTran);
        Deactivate(rayTran);
        PutHome(cellTrans);
    }
    void OnRelease() override {
        if (!target) return;
        if (target != ufoCell || PieceUnder(ufoCell) != manCell) return Reject(target, 0.3f);
        Decide();
        Glide(ufoCell, winAn->Position(), 0.5f, {this, [this] {
                                                     Deactivate(maskTran);
                                                     Activate(rayTran);
                                                     Solve(manCell, 1);
                                                 }});
    }
};
TRICKLET_COMPONENT(Level_163);

}  // namespace tricklet
