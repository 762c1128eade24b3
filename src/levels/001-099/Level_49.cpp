#include "levels/kit/ShakePuzzle.h"

namespace tricklet {

/// Shake the phone until `result` takes the place of `otherCell`, then tap it. Cues "shaken" and "revealed".
class Level_49 : public ShakePuzzle {
public:
    Level_49() : ShakePuzzle("shaken", "revealed") {}

private:
    Ref<OperateCell> result, otherCell;

    void Bind(Fields& f) override {
        ShakePuzzle::Bind(f);
        f("result", result)("otherCell", otherCell);
    }
    void Init() override {
        ShakePuzzle::Init();
        SetRevealed(false);
    }
    void OnShaken() override { SetRevealed(true); }
    void OnClick(Ref<OperateCell> cell) override {
        if (cell) cell == result ? Solve(result, 1) : Fail();
    }

    void SetRevealed(bool revealed) {
        result->SetActive(revealed);
        otherCell->SetActive(!revealed);
    }
};
TRICKLET_COMPONENT(Level_49);

}  // namespace tricklet
