#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Press `result` and `result2` together. One finger on a piece is wrong; a wrong pair is let off.
class Level_40 : public Puzzle {
    Ref<OperateCell> result, result2;
    /// Before and after.
    Ref<Node> img1, img2;

    void Bind(Fields& f) override { f("result", result)("result2", result2)("img1", img1)("img2", img2); }
    void Init() override {
        Puzzle::Init();
        target = target2 = {};
        ActivateOnly({img1, img2}, 0);
    }
    void OnPress() override {
        const Nodes pressed{target, target2};
        if (!pressed.Contains(result) || !pressed.Contains(result2)) return;
        ActivateOnly({img1, img2}, 1);
        Solve({}, 1);
    }
    void OnRelease() override {
        if (target && !target2) Fail();
        target = target2 = {};
    }
};
TRICKLET_COMPONENT(Level_40);

}  // namespace tricklet
