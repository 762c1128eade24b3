#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// Type `WinResult` (8) into the field, and `tarObj` appears. A wrong answer empties the field.
class Level_179 : public NumberPuzzle {
public:
    Level_179() : NumberPuzzle(8) {}

private:
    Ref<Node> tarObj;

    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("tarObj", tarObj);
    }
    void Init() override {
        NumberPuzzle::Init();
        Deactivate(tarObj);
    }
    void OnRight() override {
        Activate(tarObj);
        Solve({}, 1);
    }
    void OnWrong() override { FailAndRestart(); }
};
TRICKLET_COMPONENT(Level_179);

}  // namespace tricklet
