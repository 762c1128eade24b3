#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// A count of what is on the other side of `result`: a quick stroke sideways on it turns `manImg` over. The
/// number is taken either way round; a wrong one clears the pads.
class Level_119 : public NumberPuzzle {
public:
    Level_119() : NumberPuzzle(8) {}

private:
    Ref<OperateCell> result;
    Ref<Image> manImg;
    /// Its two sides.
    std::vector<Sprite> sprites;
    int state = 0;

    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("result", result)("manImg", manImg)("sprites", sprites).State("state", state);
    }
    void Init() override {
        NumberPuzzle::Init();
        ShowSide(0);
    }
    void OnLRErasure() override {
        if (target == result) ShowSide(1 - state);
    }
    void OnRight() override { Solve({}, 1); }
    void OnWrong() override { FailClearingPads(); }

    void ShowSide(int side) {
        state = side;
        manImg->SetSprite(sprites.at(side));
    }
};
TRICKLET_COMPONENT(Level_119);

}  // namespace tricklet
