/*
 * Leaves the whole verdict on a tap to `JudgeTap`, without looking at the tapped piece itself.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap `result`.
class Level_48_singleTouch : public Puzzle {
    Ref<OperateCell> result;

    void Bind(Fields& f) override { f("result", result); }
    void OnClick(Ref<OperateCell>) override { JudgeTap(result); }
};
TRICKLET_COMPONENT(Level_48_singleTouch);

}  // namespace tricklet
