/*
 * Checks gravity in each update and solves once its z reaches 0.8, while a tap on a piece fails.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Turn the phone face down.
class Level_83 : public Puzzle {
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (Gravity().z < 0.8f) return;
        SharkDevice();
        Solve();
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail();
    }
};
TRICKLET_COMPONENT(Level_83);

}  // namespace tricklet
