/*
 * Pinching changes the second piece's scale within two limits, and lifting a finger tests the
 * outcome. The level is solved if the scale has reached `scaleLimit` and that piece is the one
 * found under each corner.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Spread `result2Cell` with two fingers until it lies behind all four corners of `result1Cell`.
class Level_62 : public Puzzle {
    Ref<OperateCell> result1Cell, result2Cell;
    Ref<Node> anchorTL, anchorTR, anchorBL, anchorBR;
    float minScale = 0.5f, maxScale = 3, scaleLimit = 1;

    void Bind(Fields& f) override {
        f("result1Cell", result1Cell)("result2Cell", result2Cell);
        f("anchorTL", anchorTL)("anchorTR", anchorTR)("anchorBL", anchorBL)("anchorBR", anchorBR);
        f("minScale", minScale)("maxScale", maxScale)("scaleLimit", scaleLimit);
    }
    void Start() override { InitLimitCells({result1Cell, result2Cell}); }
    void Init() override {
        Puzzle::Init();
        PutHome({result1Cell, result2Cell});
        // With the default values it starts at 0.5, short of the limit of 1, so it has to be
        // spread before it can win.
        result2Cell->SetScale(minScale);
    }
    void OnScale(float value) override {
        // Either finger may be the one on the piece.
        if (target == result2Cell || target2 == result2Cell) Pinch(result2Cell, value, minScale, maxScale);
    }
    void OnRelease() override {
        if ((!target && !target2) || result2Cell->Scale().x < scaleLimit) return;
        const auto backed = [this](Ref<Node> corner) { return PieceUnder(corner) == result2Cell; };
        if (std::ranges::all_of(Nodes{anchorTL, anchorTR, anchorBL, anchorBR}, backed)) Solve();
    }
};
TRICKLET_COMPONENT(Level_62);

}  // namespace tricklet
