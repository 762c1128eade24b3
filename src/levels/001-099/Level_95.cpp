/*
 * Shakes count shakesLeft down, and releasing any piece but manCell is then judged: a win hides
 * resultCell and swaps the picture, while a failure sends the piece home and then runs Init, which
 * starts the count afresh.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Shake the phone, then drag `resultCell` to `manCell`. Any other drop undoes the shaking.
class Level_95 : public Puzzle {
    Ref<OperateCell> manCell, resultCell;
    Ref<Image> img;
    /// Before and after the handover.
    std::vector<Sprite> sprites;
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override {
        f("manCell", manCell)("resultCell", resultCell)("img", img)("sprites", sprites)("cellTrans",
                                                                                        cellTrans);
    }
    void Init() override {
        Puzzle::Init();
        CountShakes();
        img->SetSprite(sprites.at(0));
        Activate(resultCell);
        PutHome(cellTrans);
    }
    /// Counted without a vibration.
    void SharkDevice() override {
        // Further shakes take the count below zero. Testing for exactly zero gives the cue once,
        // and OnRelease accepts zero and anything under it.
        if (--shakesLeft == 0) Cue("shaken");
    }
    void OnRelease() override {
        if (!target || target == manCell) return;
        if (shakesLeft <= 0 && target == resultCell && PieceUnder(resultCell) == manCell) {
            Deactivate(resultCell);
            img->SetSprite(sprites.at(1));
            Solve({}, 1);
        } else {
            Fail(target, {this, [this, piece = target] { TakeBack(piece); }});
        }
    }

    void TakeBack(Ref<Node> piece) {
        SendHome(piece, 0.3f, {this, [this] {
                                   // A win reached while the piece is still on its way home must
                                   // not be wiped out by Init.
                                   if (!win) Init();
                               }});
    }
};
TRICKLET_COMPONENT(Level_95);

}  // namespace tricklet
