#pragma once

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A level in which the phone is rocked like a cradle. Standing it on end starts the count again.
class RockingPuzzle : public Puzzle {
protected:
    /// An override calls this first.
    void Init() override {
        Puzzle::Init();
        cradle = true;
        rocks_ = 0;
    }
    /// The phone has tipped the other way for the fourth time.
    virtual void OnRocked() = 0;

    /// Cues "tippedAway" or "tippedBack", so that the scene can sway along.
    void Cradling(float y) override {
        Cue(y > 0 ? "tippedAway" : "tippedBack");
        if (++rocks_ == kRocks) OnRocked();
    }
    void ResetCradle(float) override { rocks_ = 0; }

private:
    static constexpr int kRocks = 4;

    int rocks_ = 0;
};

}  // namespace tricklet
