#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// Type `WinResult`. Until then `fireImgs` and `otherImgs` show, and from then on `dieImgs`. A wrong answer
/// starts the level again.
class Level_169 : public NumberPuzzle {
    std::vector<Ref<Node>> fireImgs, otherImgs, dieImgs;

public:
    Level_169() : NumberPuzzle(8) {}

private:
    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("fireImgs", fireImgs)("otherImgs", otherImgs)("dieImgs", dieImgs);
    }
    void Init() override {
        NumberPuzzle::Init();
        Activate(fireImgs);
        Activate(otherImgs);
        Deactivate(dieImgs);
    }
    void OnRight() override {
        Deactivate(fireImgs);
        Deactivate(otherImgs);
        Activate(dieImgs);
        Solve({}, 1);
    }
    void OnWrong() override { FailAndRestart(); }
};
TRICKLET_COMPONENT(Level_169);

}  // namespace tricklet
