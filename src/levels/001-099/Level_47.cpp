#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap `result`. The cross for any other piece goes in the middle of the stage.
class Level_47 : public Puzzle {
    Ref<OperateCell> result;

    void Bind(Fields& f) override { f("result", result); }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) cell == result ? Solve(result) : Fail();
    }
};
TRICKLET_COMPONENT(Level_47);

}  // namespace tricklet
