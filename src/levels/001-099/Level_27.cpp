#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// The answer is 24. The `marks` then show why.
class Level_27 : public NumberPuzzle {
public:
    Level_27() : NumberPuzzle(24) {}

private:
    std::vector<Ref<Node>> marks;

    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("marks", marks);
    }
    void Init() override {
        NumberPuzzle::Init();
        Deactivate(marks);
    }
    void OnRight() override {
        Activate(marks);
        Solve({}, 1);
    }
};
TRICKLET_COMPONENT(Level_27);

}  // namespace tricklet
