#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// Three lines are one sum, and each line break falls in the middle of an 11.
class Level_13 : public NumberPuzzle {
public:
    Level_13() : NumberPuzzle(39) {}

private:
    static constexpr const char* kBroken = "1+2+3+1\n1+2+3+1\n1+2+3+1=?";
    static constexpr const char* kJoined = "1+2+3+11+2+3+11+2+3+1=?";

    Ref<Text> queText;

    void Bind(Fields& f) override { f("numInput", numInput)("queText", queText); }
    void Init() override {
        NumberPuzzle::Init();
        queText->SetText(kBroken);
    }
    void OnRight() override {
        queText->SetText(kJoined);
        Solve({}, 1);
    }
};
TRICKLET_COMPONENT(Level_13);

}  // namespace tricklet
