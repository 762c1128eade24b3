#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap `result` while the phone is upside down.
class Level_37_pop_9 : public Puzzle {
    static constexpr float kUpsideDown = 0.6f;

    Ref<OperateCell> result;

    void Bind(Fields& f) override { f("result", result); }
    void OnClick(Ref<OperateCell>) override {
        if (target == result) Gravity().y >= kUpsideDown ? Solve(result) : Fail(result);
    }
};
TRICKLET_COMPONENT(Level_37_pop_9);

}  // namespace tricklet
