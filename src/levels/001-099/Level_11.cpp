#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// The answer is 5; the template may ask for another, but only of the text field. A wrong one clears the pad.
class Level_11 : public NumberPuzzle {
public:
    Level_11() : NumberPuzzle(kAnswer) {}

private:
    static constexpr int kAnswer = 5;

    void Start() override {
        if (operateNum)
            operateNum->OkCallBack.Connect(this, [this](int number) { Judge(number == kAnswer); });
        if (myInputField) {
            myInputField->SubAction.Connect(
                this, [this](const std::string& text) { Judge(ParseNumber(text) == WinResult); });
        }
    }

    void Judge(bool right) { right ? Solve() : FailAndRestart(); }
};
TRICKLET_COMPONENT(Level_11);

}  // namespace tricklet
