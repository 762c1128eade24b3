#include "levels/kit/Puzzle.h"

namespace tricklet {
namespace {

/// A level in which `resultTop` has to come off `resultBox`, whose child it is.
class LidPuzzle : public Puzzle {
protected:
    void Bind(Fields& f) override { f("resultBox", resultBox)("resultTop", resultTop)("anchor", anchor); }
    void Init() override {
        Puzzle::Init();
        PutHome({resultBox, resultTop});
    }
    void SlideOff() {
        Glide(resultTop, anchor->Position(), 0.3f);
        Solve();
    }

    Ref<OperateCell> resultBox, resultTop;
    /// Where the lid ends up.
    Ref<Node> anchor;
};

}  // namespace

/// Hold the box with one finger and swipe the lid off with another. One finger only drags both along.
class Level_64 : public LidPuzzle {
    void Init() override {
        LidPuzzle::Init();
        LetGo();
    }
    void OnPress() override {
        if (target) resultTop->GetNode().SetHittable(target == resultBox);
    }
    void OnErasure() override {
        if (target == resultBox && target2 == resultTop) SlideOff();
    }
    void OnRelease() override {
        if (!target) return;
        SendHome(resultBox, 0.1f, {this, [this] { Fail(); }});
        LetGo();
    }

    void LetGo() {
        target = target2 = nullptr;
        resultTop->GetNode().SetHittable(false);
    }
};
TRICKLET_COMPONENT(Level_64);

/// Swipe the lid off sideways. Handling the box is wrong.
class Level_65_low : public LidPuzzle {
    void OnErasure() override {
        if (target == resultTop) SlideOff();
    }
    void OnRelease() override {
        if (!target || target == resultTop) return;
        SendHome(resultBox, 0.3f);
        Fail();
    }
};
TRICKLET_COMPONENT(Level_65_low);

}  // namespace tricklet
