#include "levels/kit/LidPuzzle.h"

namespace tricklet {

/// Hold the box with one finger and swipe the lid off with another. One finger only drags both along.
class Level_64 : public LidPuzzle {
    void Init() override {
        LidPuzzle::Init();
        PutHome({resultBox, resultTop});
        LetGo();
    }
    void OnPress() override { HoldBox(); }
    void OnErasure() override {
        if (LidRubbedWhileHeld()) Open();
    }
    void OnRelease() override {
        if (!target) return;
        SendHome(resultBox, 0.1f, {this, [this] { Fail(); }});
        LetGo();
    }

    void Open() {
        SlideOff();
        Solve();
    }
};
TRICKLET_COMPONENT(Level_64);

/// Swipe the lid off sideways. Handling the box is wrong.
class Level_65_low : public LidPuzzle {
    void Init() override {
        LidPuzzle::Init();
        PutHome({resultBox, resultTop});
    }
    void OnErasure() override {
        if (target != resultTop) return;
        SlideOff();
        Solve();
    }
    void OnRelease() override {
        if (!target || target == resultTop) return;
        SendHome(resultBox, 0.3f);
        Fail();
    }
};
TRICKLET_COMPONENT(Level_65_low);

}  // namespace tricklet
