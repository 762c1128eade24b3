#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// A count: the number `WinResult` swaps `norImg` for `winImg`. A wrong one clears the pads.
class Level_117 : public NumberPuzzle {
public:
    Level_117() : NumberPuzzle(8) {}

private:
    Ref<Node> norImg, winImg;

    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("norImg", norImg)("winImg", winImg);
    }
    void Init() override {
        NumberPuzzle::Init();
        ActivateOnly({norImg, winImg}, 0);
    }
    void OnRight() override {
        ActivateOnly({norImg, winImg}, 1);
        Solve({}, 1);
    }
    void OnWrong() override { FailClearingPads(); }
};
TRICKLET_COMPONENT(Level_117);

}  // namespace tricklet
