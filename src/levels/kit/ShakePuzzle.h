#pragma once

#include <string>
#include <utility>
#include <vector>

#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A level in which shaking the phone turns the picture `targetImg` from `sprites[0]` to `sprites[1]`.
/// Every shake cues `each`. The one that empties the count (`sharkLimit`) turns the picture, calls `OnShaken`
/// and then cues `done`; those after it change nothing more, but the phone still vibrates. Overrides of
/// `Bind` and `Init` call these first.
class ShakePuzzle : public Puzzle {
protected:
    explicit ShakePuzzle(std::string each, std::string done = {})
        : each_(std::move(each)), done_(std::move(done)) {}

    /// The picture has just turned.
    virtual void OnShaken() {}
    /// Shaken enough since the last `Init`.
    bool Shaken() const { return shakesLeft <= 0; }

    void Bind(Fields& f) override { f("targetImg", targetImg)("sprites", sprites); }
    void Init() override {
        Puzzle::Init();
        CountShakes();
        targetImg->SetSprite(sprites.at(0));
    }
    void SharkDevice() override {
        Cue(each_);
        if (!ShakenEnough() || shakesLeft < 0) return;
        targetImg->SetSprite(sprites.at(1));
        OnShaken();
        if (!done_.empty()) Cue(done_);
    }

    Ref<Image> targetImg;
    /// Before and after the shaking.
    std::vector<Sprite> sprites;

private:
    std::string each_, done_;
};

}  // namespace tricklet
