/*
 * A press resets held_, each drag call on `result` steps it and tints the heads by the share of
 * timeCold reached, and letting `result` go runs Init, so the time of separate presses does not
 * add up.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Hold `result` for `timeCold` seconds without a break, while the heads turn red.
class Level_96 : public Puzzle {
    static constexpr float timeCold = 3;

    Ref<OperateCell> result, other;
    /// Before the win, and after.
    std::vector<Ref<Image>> heads;
    Color normalCol, redColor;
    HoldTimer held_;

    void Bind(Fields& f) override {
        f("result", result)("other", other)("heads", heads)("normalCol", normalCol)("redColor", redColor);
    }
    void Init() override {
        Puzzle::Init();
        held_.Reset();
        ActivateOnly(heads, 0);
        Redden(0);
        PutHome(other);
    }
    void OnPress() override {
        held_.Reset();
        if (target == result) Cue("held");
    }
    void OnDrag() override {
        if (target != result) return;
        // Capped at 1 so that the tint ends at redColor; 1.5 of the 3 seconds give 0.5, halfway
        // between the colours.
        const float share = std::min(held_.Step() / timeCold, 1.f);
        Redden(share);
        if (share < 1) return;
        ActivateOnly(heads, 1);
        Solve(result, 1);
    }
    void OnRelease() override {
        if (target == result) {
            Init();
        } else if (target) {
            Fail(target, {this, [this] { SendHome(other, 0.3f); }});
        }
    }

    void Redden(float share) {
        // The hidden head is tinted too, so the one shown at the win is already red.
        for (const Ref<Image>& head : heads) head->SetColor(Lerp(normalCol, redColor, share));
    }
};
TRICKLET_COMPONENT(Level_96);

}  // namespace tricklet
