#include "levels/kit/NumberPuzzle.h"

namespace tricklet {

/// A count of what the picture `result` shows once two fingers have spread it to `showScale`: the
/// `hideChildren` appear then, and stay until the level starts again. A wrong number clears the pads.
class Level_120 : public NumberPuzzle {
public:
    Level_120() : NumberPuzzle(8) {}

private:
    Ref<OperateCell> result;
    std::vector<Ref<Node>> hideChildren, cellTrans;
    float minScale = 0.3f, maxScale = 2, showScale = 1;
    std::optional<Vec2> oriScale;

    void Bind(Fields& f) override {
        NumberPuzzle::Bind(f);
        f("result", result)("hideChildren", hideChildren)("cellTrans", cellTrans);
        f("minScale", minScale)("maxScale", maxScale)("showScale", showScale);
    }
    void Init() override {
        NumberPuzzle::Init();
        if (!oriScale) oriScale = result->Scale();
        result->SetScale(*oriScale);
        PutHome(cellTrans);
        Deactivate(hideChildren);
    }
    void OnScale(float value) override {
        if (target != result) return;
        if (Pinch(result, value, minScale, maxScale) >= showScale) Activate(hideChildren);
    }
    void OnRight() override { Solve({}, 1); }
    void OnWrong() override { FailClearingPads(); }
};
TRICKLET_COMPONENT(Level_120);

}  // namespace tricklet
