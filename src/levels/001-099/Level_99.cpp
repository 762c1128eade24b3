#include "levels/kit/ShakePuzzle.h"

namespace tricklet {

/// Shake the phone; only then does a tap open `result`. Cues "rattled" and "shaken".
class Level_99 : public ShakePuzzle {
public:
    Level_99() : ShakePuzzle("rattled", "shaken") {}

private:
    Ref<OperateCell> result;
    Ref<Node> openObj;

    void Bind(Fields& f) override {
        ShakePuzzle::Bind(f);
        f("result", result)("openObj", openObj);
    }
    void Init() override {
        ShakePuzzle::Init();
        Deactivate(openObj);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell != result || !Shaken()) return;
        Activate(openObj);
        Solve({}, 1);
    }
};
TRICKLET_COMPONENT(Level_99);

}  // namespace tricklet
