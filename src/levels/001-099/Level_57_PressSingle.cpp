/*
 * Times a single touch: a press restarts the count, drag calls advance it, and reaching `timeCold`
 * solves the level.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Keep a finger down, anywhere, for `timeCold` seconds.
class Level_57_PressSingle : public Puzzle {
    static constexpr float timeCold = 2;

    HoldTimer held_;

    void Init() override {
        Puzzle::Init();
        held_.Reset();
    }
    void OnPress() override {
        // Time from an earlier, shorter touch must not count towards this one.
        held_.Reset();
        Cue("pressed");
    }
    void OnDrag() override {
        if (held_.Step() >= timeCold) Solve();
    }
    void OnRelease() override { Cue("released"); }
};
TRICKLET_COMPONENT(Level_57_PressSingle);

}  // namespace tricklet
