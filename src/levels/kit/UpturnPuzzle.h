#pragma once

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A level in which something happens the first time that the phone is turned upside down. That cues
/// "upturned", and turning it back undoes nothing.
class UpturnPuzzle : public Puzzle {
protected:
    /// `threshold` is the pull towards the top of the screen, in g, that counts as upside down.
    explicit UpturnPuzzle(float threshold = 0.8f) : threshold_(threshold) {}

    virtual void OnUpturned() = 0;

    void Init() override {
        Puzzle::Init();
        canWin = false;
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (canWin || win || Gravity().y < threshold_) return;
        canWin = true;
        Cue("upturned");
        OnUpturned();
    }

    /// The phone has been turned.
    bool canWin = false;

private:
    float threshold_;
};

}  // namespace tricklet
