#include "levels/kit/Puzzle.h"

namespace tricklet {

namespace {

/// Shake the phone. At the tenth shake a finger must be resting on `result`.
class HoldAndShake : public Puzzle {
protected:
    enum class Outcome { Open, Spilt, Done };

    virtual void ShowOutcome(Outcome outcome) = 0;

    void Bind(Fields& f) override {
        f("result", result);
        f.State("shakesLeft", shakesLeft);
    }
    void Init() override {
        Puzzle::Init();
        CountShakes();
        target = {};
        ShowOutcome(Outcome::Open);
    }
    void SharkDevice() override {
        if (!ShakenEnough()) return Cue("shaken");
        const bool held = target == result;
        ShowOutcome(held ? Outcome::Done : Outcome::Spilt);
        held ? Solve({}, 1) : FailAndRestart();
    }
    void OnRelease() override { target = {}; }

private:
    Ref<OperateCell> result;
};

}  // namespace

/// Play goes on under the cross, so grabbing `result` and shaking once more still wins.
class Level_88 : public HoldAndShake {
    Ref<Image> targetImg;
    /// One for each `Outcome`.
    std::vector<Sprite> sprites;
    Ref<Node> dirtObj;

    void Bind(Fields& f) override {
        HoldAndShake::Bind(f);
        f("targetImg", targetImg)("sprites", sprites)("dirtObj", dirtObj);
    }
    void ShowOutcome(Outcome outcome) override {
        targetImg->SetSprite(sprites[static_cast<int>(outcome)]);
        dirtObj->SetActive(outcome == Outcome::Spilt);
    }
};
TRICKLET_COMPONENT(Level_88);

/// A failed shaking locks the level until it restarts.
class Level_89_pop_cola : public HoldAndShake {
    /// What the win shows, and what a failure does.
    std::vector<Ref<Node>> objs;

    void Bind(Fields& f) override {
        HoldAndShake::Bind(f);
        f("objs", objs);
    }
    void ShowOutcome(Outcome outcome) override {
        objs[0]->SetActive(outcome == Outcome::Done);
        objs[1]->SetActive(outcome == Outcome::Spilt);
        if (outcome == Outcome::Spilt) mask = true;
    }
};
TRICKLET_COMPONENT(Level_89_pop_cola);

}  // namespace tricklet
