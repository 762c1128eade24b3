#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// A count, with `hairTran` in the way of it until it is moved. A wrong number clears the pads.
class Level_118 : public NumberPuzzle {
public:
    Level_118() : NumberPuzzle(8) {}

private:
    Ref<Node> hairTran;

    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("hairTran", hairTran);
    }
    void Init() override {
        NumberPuzzle::Init();
        PutHome(hairTran);
    }
    void OnRight() override { Solve({}, 1); }
    void OnWrong() override { FailClearingPads(); }
};
TRICKLET_COMPONENT(Level_118);

}  // namespace tricklet
