#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// The answer is 965. Before the tick, `targetTran` travels to `anchorTran`.
class Level_16 : public NumberPuzzle {
public:
    Level_16() : NumberPuzzle(965) {}

private:
    Ref<Node> targetTran, anchorTran;

    void Bind(Fields& f) override {
        f("numInput", numInput)("targetTran", targetTran)("anchorTran", anchorTran);
    }
    void Init() override {
        NumberPuzzle::Init();
        PutHome(targetTran);
    }
    void OnRight() override {
        Decide();
        Glide(targetTran, anchorTran->Position(), 1, {this, [this] { Solve({}, 1); }});
    }
};
TRICKLET_COMPONENT(Level_16);

}  // namespace tricklet
