#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A swipe to the left that starts on `resultCell` wins and shows `boxObjs[1]` in place of `boxObjs[0]`;
/// every tap on a piece, `resultCell` included, is a cross.
class Level_218 : public Puzzle {
    enum Box { kBefore, kAfter };

    Ref<OperateCell> resultCell;
    std::vector<Ref<Node>> boxObjs;

    void Bind(Fields& f) override { f("resultCell", resultCell)("boxObjs", boxObjs); }
    void Init() override {
        Puzzle::Init();
        ActivateOnly(boxObjs, kBefore);
    }
    void OnErasure() override {
        if (target != resultCell || swipe.currentVector != slideVector::left) return;
        Decide();
        ActivateOnly(boxObjs, kAfter);
        Solve(resultCell);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail(cell);
    }
};
TRICKLET_COMPONENT(Level_218);

}  // namespace tricklet
