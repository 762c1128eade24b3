#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rub `resultL` or `resultR`, and `imgL` or `imgR` shows what was under it. A rub on any other piece is
/// wrong, at each turn of the finger.
class Level_101 : public Puzzle {
    Ref<OperateCell> resultL, resultR;
    Ref<Node> imgL, imgR;

    void Bind(Fields& f) override { f("resultL", resultL)("resultR", resultR)("imgL", imgL)("imgR", imgR); }
    void Init() override {
        Puzzle::Init();
        Deactivate({imgL, imgR});
    }
    /// A tap on a lens is no rub: Grandma only says she cannot see, which points to the fog.
    void OnClick(Ref<OperateCell> cell) override {
        if (!win && (cell == resultL || cell == resultR)) Cue("peered");
    }
    void OnErasure() override {
        if (!target || win) return;
        if (target == resultL || target == resultR) {
            Activate(target == resultL ? imgL : imgR);
            Solve({}, 1);
        } else {
            Fail();
        }
    }
};
TRICKLET_COMPONENT(Level_101);

}  // namespace tricklet
