/*
 * Each pinch step rescales the piece, and the scale that comes back decides the win.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Spread `result` with two fingers up to `maxScale`.
class Level_130 : public Puzzle {
    Ref<OperateCell> result;
    float minScale = 0.3f, maxScale = 2;
    std::optional<Vec2> oriScale;

    void Bind(Fields& f) override { f("result", result)("minScale", minScale)("maxScale", maxScale); }
    void Init() override {
        Puzzle::Init();
        // Taken on the first start only, since a restart finds the piece already enlarged and
        // would keep that size.
        if (!oriScale) oriScale = result->Scale();
        result->SetScale(*oriScale);
    }
    void OnScale(float value) override {
        if (target != result || win) return;
        if (Pinch(result, value, minScale, maxScale) >= maxScale) Solve({}, 1);
    }
};
TRICKLET_COMPONENT(Level_130);

}  // namespace tricklet
