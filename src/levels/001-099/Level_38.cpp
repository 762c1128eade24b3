#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// The answer is 7. The picture then changes to one that shows why.
class Level_38 : public NumberPuzzle {
public:
    Level_38() : NumberPuzzle(kCounted) {}

private:
    static constexpr int kCounted = 7;

    /// Before and after.
    Ref<Node> imgGril, imgTarget;

    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("imgGril", imgGril)("imgTarget", imgTarget);
    }
    void Init() override {
        NumberPuzzle::Init();
        ShowAnswer(false);
    }
    void OnRight() override {
        ShowAnswer(true);
        Solve({}, 2);
    }
    /// The counter always wants 7; only a typed number is held to `WinResult`.
    void OnAnswer(std::optional<int> number) override {
        number == (Typed() ? WinResult : kCounted) ? OnRight() : OnWrong();
    }
    void OnWrong() override { FailClearingText(); }

    void ShowAnswer(bool shown) {
        imgTarget->SetActive(shown);
        imgGril->SetActive(!shown);
        if (operateNum) operateNum->SetActive(!shown);
        if (myInputField) myInputField->SetActive(!shown);
    }
};
TRICKLET_COMPONENT(Level_38);

}  // namespace tricklet
