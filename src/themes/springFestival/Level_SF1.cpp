/*
 * Plays a walk in, waits for one drag, then plays a walk out that ends in Solve. Init puts the
 * pieces back and starts the walk, whose end brings on checkCell, the place to drop resultCell. A
 * right drop sets off a chain in which each animation's completion starts the next.
 */
#include "themes/springFestival/SpringFestivalLevel.h"

namespace tricklet {

/// Hand the gift to the man once he has walked in; he leaves with it.
class Level_SF1 : public SpringFestivalLevel {
    Ref<OperateCell> resultCell, checkCell;
    Ref<Node> manTran, winPosAn, face1, face2;
    /// Where he starts, stops and leaves.
    std::vector<Ref<Node>> manAnchors;
    Ref<Image> checkImg;
    Sprite sps;
    // The walk in, and later the walk out.
    Tween tween;

    void Bind(Fields& f) override {
        f("resultCell", resultCell)("checkCell", checkCell)("manTran", manTran)("manAnchors", manAnchors);
        f("winPosAn", winPosAn)("checkImg", checkImg)("sps", sps)("face1", face1)("face2", face2);
    }
    void Init() override {
        Puzzle::Init();
        PutHome(resultCell);
        Deactivate({checkCell, face1, face2});
        Activate(manTran);
        manTran->SetPosition(manAnchors[0]->Position());
        // If Init runs again midway, the old walk must not finish: its completion would change the
        // new round's pieces or solve it.
        tween.Kill();
        tween = Animate(manTran)
                    .MoveLocal(manAnchors[1]->LocalPosition(), 0.35f)
                    .SetDelay(0.5f)
                    .OnComplete([this] {
                        Deactivate(manTran);
                        Activate({face1, checkCell});
                    });
    }
    void OnRelease() override {
        if (target != resultCell) return;
        // A drop anywhere else sends the piece back and leaves the puzzle open for another try.
        if (PieceUnder(resultCell) != checkCell) return Reject(resultCell, kReturnSeconds);
        Decide();
        Animate(resultCell).Move(winPosAn->Position(), 0.5f).OnComplete([this] { Leave(); });
    }
    void Leave() {
        checkImg->SetSprite(sps);
        ActivateOnly({face1, face2}, 1);
        // As a child of checkCell the gift is carried along by the single move below.
        resultCell->GetNode().SetParent(checkCell);
        tween = Animate(checkCell).Move(manAnchors[2]->Position(), 0.5f).SetDelay(0.5f).OnComplete([this] {
            Solve();
        });
    }
};
TRICKLET_COMPONENT(Level_SF1);

}  // namespace tricklet
