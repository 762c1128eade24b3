#include "engine/motion/Animator.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap the upper target ten times, then the lower one. The count that is shown leaves out the six.
class Level_92 : public Puzzle {
    static constexpr int topMax = 10, botMax = 1;
    static constexpr int kLeftOut = 6;

    Ref<OperateCell> resultTop, resultBottom;
    /// They show the taps on the upper and the lower target.
    Ref<Text> guide1, guide2;
    /// Gets the trigger "Stroke" with each tap on the upper target.
    Ref<Animator> pump;
    int index1 = 0, index2 = 0;

    void Bind(Fields& f) override {
        f("resultTop", resultTop)("resultBottom", resultBottom)("guide1", guide1)("guide2", guide2)("pump",
                                                                                                    pump);
    }
    void Init() override {
        Puzzle::Init();
        index1 = index2 = 0;
        UpdateView();
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell == resultTop) {
            ++index1;
            pump->SetTrigger("Stroke");
            Cue("pumped");
        } else if (cell == resultBottom) {
            ++index2;
            index1 == topMax&& index2 == botMax ? Solve() : FailAndRestart();
        }
        UpdateView();
    }

    void UpdateView() {
        const int fakerIndex = index1 < kLeftOut ? index1 : index1 + 1;
        guide1->SetText(fakerIndex > 0 ? std::to_string(fakerIndex) : "");
        guide2->SetText(index2 > 0 ? std::to_string(index2) : "");
    }
};
TRICKLET_COMPONENT(Level_92);

}  // namespace tricklet
