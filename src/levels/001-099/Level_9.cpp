#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// Count to 9. Some of what is to be counted is behind the car.
class Level_9 : public NumberPuzzle {
public:
    Level_9() : NumberPuzzle(9) {}

private:
    Ref<Node> car;

    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("car", car);
    }
    void Start() override {
        NumberPuzzle::Start();
        InitLimitCells({car});
    }
    void Init() override {
        NumberPuzzle::Init();
        PutHome(car);
    }
};
TRICKLET_COMPONENT(Level_9);

}  // namespace tricklet
