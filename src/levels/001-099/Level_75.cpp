#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap the upper target three times, then the lower one five times. Two taps before the end a decoy gets in
/// the way for a moment, and a tap on it spoils the try.
class Level_75 : public Puzzle {
    static constexpr int topMax = 3, botMax = 5;
    static constexpr float kDecoySeconds = 2;

    Ref<OperateCell> resultTop, resultBottom, resultFaker;
    /// They show the taps on the upper and the lower target.
    Ref<Text> guide1, guide2;
    int index1 = 0, index2 = 0;
    /// The decoy has been tapped.
    bool faker = false;
    RoutineHandle decoyVisit;

    void Bind(Fields& f) override {
        f("resultTop", resultTop)("resultBottom", resultBottom)("resultFaker", resultFaker);
        f("guide1", guide1)("guide2", guide2);
    }
    void Init() override {
        Puzzle::Init();
        index1 = index2 = 0;
        faker = false;
        decoyVisit.Stop();
        resultFaker->SetActive(false);
        ShowCounts();
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (!cell) return;
        if (cell == resultTop) ++index1;
        if (cell == resultBottom || cell == resultFaker) ++index2;
        if (cell == resultFaker) {
            faker = true;
            Cue("disturbed");
        }
        cell->SetScale({1.07f, 1.07f});
        Animate(cell).Scale(Vec2{1, 1}, 0.12f);
        ShowCounts();

        if (index2 == botMax - 2) ShowDecoy();
        const bool allTapped = index1 + index2 >= topMax + botMax;
        if ((index1 != topMax && (index2 > 0 || allTapped)) || (allTapped && faker)) {
            FailAndRestart();
        } else if (index2 == botMax) {
            Solve();
        }
    }

    void ShowDecoy() {
        resultFaker->SetActive(true);
        decoyVisit.Stop();
        decoyVisit = After(kDecoySeconds, [this] { resultFaker->SetActive(faker); });
    }
    void ShowCounts() {
        guide1->SetText(index1 > 0 ? std::to_string(index1) : "");
        guide2->SetText(index2 > 0 ? std::to_string(index2) : "");
    }
};
TRICKLET_COMPONENT(Level_75);

}  // namespace tricklet
