#include "level/cells/Hole.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The mole `result` sits in one of the `holes`. The hammer `resultHammer` only makes it flee to another;
/// dropping the mole under the hammer wins.
class Level_113 : public Puzzle {
    Ref<OperateCell> result, resultHammer;
    std::vector<Ref<Hole>> holes;
    /// Pieces that go back to their places; the first is the hammer.
    std::vector<Ref<Node>> cellTrans;
    /// Where the mole is carried while it is out of its hole, behind the hammer.
    Ref<Node> air;
    Ref<Image> targetImg;
    std::vector<Sprite> sprites;
    int randomIndex = 0;
    Ref<Hole> curHole;

    void Bind(Fields& f) override {
        f("result", result)("resultHammer", resultHammer)("holes", holes)("cellTrans", cellTrans);
        f("air", air)("targetImg", targetImg)("sprites", sprites);
        f.State("randomIndex", randomIndex);
    }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        HideInAnotherHole();
        targetImg->SetSprite(sprites.at(0));
    }

    void OnPress() override {
        if (target == result) result->GetNode().SetParent(air);
    }
    void OnRelease() override {
        if (target == resultHammer) {
            if (UiHitted(resultHammer->Position(), 1) == result && curHole) {
                curHole->ChildOutAction = {this, &Level_113::HideInAnotherHole};
                curHole->HoleOut();
            }
            SendHome(resultHammer, 0.3f);
        } else if (target == result) {
            if (UiHitted(result->Position(), 0) == resultHammer) {
                targetImg->GetNode().SetParent(content);
                targetImg->SetSprite(sprites.at(1));
                Solve();
            } else {
                HideInAnotherHole();
            }
        }
    }

    void HideInAnotherHole() {
        randomIndex = AnotherHole();
        curHole = holes.at(randomIndex);
        curHole->InHole(result);
    }
    /// Any hole but the last one, drawn once, so that the draw ends however few holes there are. It is
    /// never hole 0 at the start.
    int AnotherHole() const {
        const int others = std::ssize(holes) - 1;
        if (others < 1) return 0;
        const int drawn = Random::Int(0, others);
        return drawn < randomIndex ? drawn : drawn + 1;
    }
};
TRICKLET_COMPONENT(Level_113);

}  // namespace tricklet
