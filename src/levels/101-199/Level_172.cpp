#include "engine/Log.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Tap three of `cellTrans`, each named by its number, that add up to 30; they go to `anchors` in turn. A
/// drag turns `target9Cell` about its centre, and upside down it counts 6. The pieces change places at
/// every start, unless `randomCell` is clear.
class Level_172 : public Puzzle {
    static constexpr int kSum = 30, kPicks = 3;
    /// Degrees from upright beyond which the 9 reads as a 6.
    static constexpr float kUpsideDown = 135;

    std::vector<Ref<Node>> cellTrans, anchors;
    Ref<OperateCell> target9Cell;
    bool randomCell = true;
    /// Pieces picked, and the sum of their numbers.
    int state = 0, winRes = 0;
    /// The turn of the current drag, less the finger's angle; none between drags.
    std::optional<float> offRotate;

    void Bind(Fields& f) override {
        f("cellTrans", cellTrans)("target9Cell", target9Cell)("anchors", anchors)("randomCell", randomCell);
        f.State("state", state).State("winRes", winRes);
    }
    void Start() override {
        for (const Ref<Node>& cell : cellTrans) {
            if (!ParseNumber(cell->Name()))
                Log::Error("\"{}\" of cellTrans is named by no number", cell->Name());
        }
        if (std::ssize(anchors) < kPicks) Log::Error("level 172 needs {} anchors", kPicks);
    }
    void Init() override {
        Puzzle::Init();
        state = winRes = 0;
        offRotate.reset();
        if (randomCell) {
            ShuffleHomes(cellTrans);
        } else {
            PutHome(cellTrans);
        }
        for (const Ref<Node>& cell : cellTrans) cell->SetHittable(true);
        target9Cell->SetRotation(0);
        target9Cell->GetNode().SetName("9");
    }

    void OnDrag() override {
        LevelBase::OnDrag();
        if (!target || target != target9Cell) return;
        const Vec2 at = target9Cell->Position();
        const float finger = (Input::I().Pointer() - at).Angle() - at.Angle();
        if (!offRotate) offRotate = WrapDegrees(target9Cell->Rotation()) - WrapDegrees(finger);
        // Wrapped, so that a second turn of an upside-down 9 reads as what it shows.
        const float z = WrapDegrees(finger + *offRotate);
        target9Cell->SetRotation(z);
        const float fromUpright = z >= 180 ? 360 - z : z;
        target9Cell->GetNode().SetName(fromUpright > kUpsideDown ? "6" : "9");
    }
    void OnRelease() override {
        LevelBase::OnRelease();
        offRotate.reset();
    }
    void OnClick(Ref<OperateCell> cell) override {
        // No more picks than anchors, also while the cross of a wrong sum is showing.
        if (!cell || win || state >= kPicks) return;
        winRes += ParseNumber(cell->Name()).value_or(0);
        cell->GetNode().SetHittable(false);
        cell->SetPosition(anchors.at(state)->Position());
        if (++state < kPicks) return;
        if (winRes == kSum) {
            Solve({}, 1);
        } else {
            FailAndRestart();
        }
    }
};
TRICKLET_COMPONENT(Level_172);

}  // namespace tricklet
