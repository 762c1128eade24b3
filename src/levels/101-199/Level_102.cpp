#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// The number is what `targetT` and `targetB` show once they are turned a quarter. Typed right, they turn,
/// go to `anchorT` and `anchorB`, and then the tick.
class Level_102 : public NumberPuzzle {
public:
    Level_102() : NumberPuzzle(31181) {}

private:
    static constexpr float kWinQua = 90, kMoveSeconds = 1;

    Ref<Node> targetT, targetB, anchorT, anchorB;
    std::optional<float> oriTQua, oriBQua;

    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("targetT", targetT)("targetB", targetB)("anchorT", anchorT)("anchorB", anchorB);
    }
    void Init() override {
        NumberPuzzle::Init();
        if (!oriTQua) oriTQua = targetT->Rotation(), oriBQua = targetB->Rotation();
        PutHome({targetT, targetB});
        targetT->SetRotation(*oriTQua);
        targetB->SetRotation(*oriBQua);
    }
    void OnRight() override {
        Decide();
        targetT->SetRotation(kWinQua);
        targetB->SetRotation(kWinQua);
        Glide(targetB, anchorB->Position(), kMoveSeconds);
        Glide(targetT, anchorT->Position(), kMoveSeconds, {this, [this] { Solve(content->Position(), 1); }});
    }
};
TRICKLET_COMPONENT(Level_102);

}  // namespace tricklet
