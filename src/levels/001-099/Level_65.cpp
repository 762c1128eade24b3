#include "levels/kit/ShakePuzzle.h"

namespace tricklet {

/// Shake the phone until `dramObj` has been mixed into `targetImg`. Every tap is wrong.
class Level_65 : public ShakePuzzle {
public:
    Level_65() : ShakePuzzle("shaken") {}

private:
    Ref<Node> dramObj;

    void Bind(Fields& f) override {
        ShakePuzzle::Bind(f);
        f("dramObj", dramObj);
    }
    void Init() override {
        ShakePuzzle::Init();
        dramObj->SetActive(true);
    }
    void OnShaken() override {
        dramObj->SetActive(false);
        Solve({}, 1);
    }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) Fail();
    }
};
TRICKLET_COMPONENT(Level_65);

}  // namespace tricklet
