/*
 * Each erasing stroke on the target lowers one counter, from which both the picture's opacity and
 * the target's active state are set.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Rub `result1` away; it fades with each stroke. Every tap is wrong.
class Level_69 : public Puzzle {
    static constexpr int kStrokes = 5;

    Ref<OperateCell> result1;
    Ref<Image> cellImg1;
    int strokesLeft_ = kStrokes;

    void Bind(Fields& f) override { f("result1", result1)("cellImg1", cellImg1); }
    void Init() override {
        Puzzle::Init();
        SetStrokesLeft(kStrokes);
    }
    void OnErasure() override {
        if (target != result1) return;
        SetStrokesLeft(strokesLeft_ - 1);
        if (strokesLeft_ == 0) Solve();
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail();
    }
    // With no target left, OnErasure ignores strokes until target is set again.
    void OnRelease() override { target = nullptr; }

    void SetStrokesLeft(int strokes) {
        strokesLeft_ = strokes;
        // The cast avoids integer division: 4 strokes left give 0.8, not 0.
        cellImg1->GetNode().SetOpacity(static_cast<float>(strokes) / kStrokes);
        result1->GetNode().SetActive(strokes > 0);
    }
};
TRICKLET_COMPONENT(Level_69);

}  // namespace tricklet
