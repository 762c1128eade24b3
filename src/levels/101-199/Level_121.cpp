#include "levels/kit/NamedPieces.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drop `result1Cell` onto `result2Cell`, and it settles on `anchor`. Any other piece, or that one dropped
/// elsewhere, goes back to the place of `cellTrans` that its name gives.
class Level_121 : public Puzzle {
    Ref<OperateCell> result1Cell, result2Cell;
    Ref<Node> anchor;
    /// The pieces to drag, each named by its place here: "0", "1" and so on.
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override {
        f("result1Cell", result1Cell)("result2Cell", result2Cell)("anchor", anchor)("cellTrans", cellTrans);
    }
    void Start() override {
        InitLimitCells({result1Cell});
        for (const Ref<Node>& piece : cellTrans) IndexInName(*piece, std::ssize(cellTrans));
    }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
    }
    void OnRelease() override {
        if (!target || target == result2Cell) return;
        if (target == result1Cell && PieceUnder(result1Cell) == result2Cell) {
            Decide();
            Glide(result1Cell, anchor->Position(), 0.5f, {this, [this] { Solve({}, 1); }});
            return;
        }
        Fail();
        const Ref<Node> home = cellTrans.at(IndexInName(target->GetNode(), std::ssize(cellTrans)));
        Glide(target, HomeOf(home), 0.3f);
    }
};
TRICKLET_COMPONENT(Level_121);

}  // namespace tricklet
