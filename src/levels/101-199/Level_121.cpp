#include "levels/kit/IndexNames.h"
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
        RequireIndexNames(cellTrans, "cellTrans");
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
        // A misnamed piece, which `Start` has reported, goes to its own place.
        if (const std::optional<std::size_t> named = IndexInName(target->GetNode(), cellTrans.size())) {
            Glide(target, HomeOf(cellTrans[*named]), 0.3f);
        } else {
            SendHome(target, 0.3f);
        }
    }
};
TRICKLET_COMPONENT(Level_121);

}  // namespace tricklet
