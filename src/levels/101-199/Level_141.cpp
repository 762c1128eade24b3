#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// A count, once the pieces have been moved aside to see what they hide. A wrong answer puts them all back.
class Level_141 : public NumberPuzzle {
public:
    Level_141() : NumberPuzzle(8) {}

private:
    std::vector<Ref<Node>> cellTrans;
    /// When both are given, `targetCell` starts every try where `oriPosTran` is.
    Ref<Node> targetCell, oriPosTran;

    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("cellTrans", cellTrans).Optional("targetCell", targetCell).Optional("oriPosTran", oriPosTran);
    }
    void Init() override {
        NumberPuzzle::Init();
        PutHome(cellTrans);
        if (targetCell && oriPosTran) targetCell->SetPosition(oriPosTran->Position());
    }
    void OnRight() override { Solve(content->Position()); }
    void OnWrong() override { FailAndRestart(content->Position()); }
};
TRICKLET_COMPONENT(Level_141);

}  // namespace tricklet
