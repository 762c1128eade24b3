#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Turn the phone onto its right side.
class Level_33 : public Puzzle {
    /// In g.
    static constexpr float kOnItsSide = 0.8f;

    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (Gravity().x >= kOnItsSide) Solve();
    }
};
TRICKLET_COMPONENT(Level_33);

}  // namespace tricklet
