/*
 * Polls gravity in each update and solves once its y reaches 0.8, swapping the first picture for
 * the second; letting go of a piece fails instead and then sends it home.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Turn the phone upside down. Nothing that can be dragged helps.
class Level_77 : public Puzzle {
    /// Before and after.
    Ref<Node> targetImg1, targetImg2;
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override {
        f("targetImg1", targetImg1)("targetImg2", targetImg2)("cellTrans", cellTrans);
    }
    void Start() override { InitLimitCells(cellTrans); }
    void Init() override {
        Puzzle::Init();
        PutHome(cellTrans);
        ActivateOnly({targetImg1, targetImg2}, 0);
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (Gravity().y < 0.8f) return;
        ActivateOnly({targetImg1, targetImg2}, 1);
        Solve();
    }
    void OnRelease() override {
        // Captures the piece itself, since target may change before the callback runs.
        if (target) Fail({}, {this, [this, piece = target] { SendHome(piece, 0.3f); }});
    }
};
TRICKLET_COMPONENT(Level_77);

}  // namespace tricklet
