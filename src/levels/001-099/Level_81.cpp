#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Have a finger on each of the three buttons. Fewer get a cross after a moment.
class Level_81 : public Puzzle {
    /// Seconds that the other fingers have to follow the first.
    static constexpr float kGrace = 0.2f;

    std::vector<Ref<Image>> btnImgs;
    /// Those seconds are running.
    bool check = false;

    void Bind(Fields& f) override { f("btnImgs", btnImgs); }
    void Init() override {
        Puzzle::Init();
        check = false;
        DressButtons(btnImgs);
    }
    void OnPress() override {
        if (!target || std::exchange(check, true)) return;
        After(kGrace, [this] {
            check = false;
            Fail();
        });
    }
    /// Any three fingers on buttons: two on one button count as well.
    void MultiTouchPress() override {
        if (target && target2 && target3) Solve();
    }
};
TRICKLET_COMPONENT(Level_81);

}  // namespace tricklet
