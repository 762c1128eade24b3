/*
 * Runs a puzzle in stages, with `winStep` deciding what a touch means. A release moves it on,
 * first when the mask lands on its place and then when a long enough swipe ends; the last stage is
 * settled at the press instead. `OnPress` stores the pointer that `OnRelease` measures the swipe
 * from, and `Init` puts the stage, pictures and positions back.
 */
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Three steps: drag `maskCell` onto `checkCell`, after which the scene moves in closer; swipe the mask up or
/// down; then press the two pieces that appear, `resultL` and `resultR`, with two fingers at once.
class Level_265 : public Puzzle {
    /// In `sprites`.
    enum Picture { kStart, kSwiped, kSolved };
    enum Step { kPlacing, kSwiping, kPressing };

    Ref<OperateCell> resultL, resultR, maskCell, checkCell;
    Ref<Node> rootTran, rootOri, rootOpenAn, maskOri, maskWinAn;
    /// Behind its siblings until the mask is in place, in front of them after.
    Ref<Node> airTran;
    Ref<Image> maskImg;
    std::vector<Sprite> sprites;
    float oriScale = 1, maxScale = 1.5f;

    int winStep = kPlacing;
    /// The first finger at the last press.
    Vec2 mousePos;
    RoutineHandle rootMove;

    void Bind(Fields& f) override {
        f("resultL", resultL)("resultR", resultR)("maskCell", maskCell)("checkCell", checkCell);
        f("rootTran", rootTran)("rootOri", rootOri)("rootOpenAn", rootOpenAn)("maskOri", maskOri);
        f("maskWinAn", maskWinAn)("airTran", airTran)("maskImg", maskImg)("sprites", sprites);
        f("oriScale", oriScale)("maxScale", maxScale);
        f.State("winStep", winStep)("win", win);
    }
    void Init() override {
        Puzzle::Init();
        mask = win = false;
        winStep = kPlacing;
        Deactivate({resultL, resultR});
        maskCell->CanMove = true;
        // The move and the scaling run separately, so both are stopped before the reset; otherwise
        // a restart during the zoom would leave them still changing `rootTran`.
        rootMove.Stop();
        Animate(rootTran).Kill();
        rootTran->SetPosition(rootOri->Position());
        rootTran->SetScale(oriScale);
        maskImg->SetSprite(sprites.at(kStart));
        maskCell->GetNode().SetPosition(maskOri->Position());
        airTran->SendToBack();
        target = target2 = nullptr;
    }
    void OnPress() override {
        // Stored ahead of the early return, because the swiping step needs it too.
        mousePos = Input::I().Pointer();
        if (win || mask || winStep != kPressing) return;
        // Looks at both fingers together, so either one may be on either piece.
        const Nodes pressed{target, target2};
        if (pressed.Contains(resultL) && pressed.Contains(resultR)) {
            maskImg->SetSprite(sprites.at(kSolved));
            Solve(content, 1);
        } else {
            Fail();
        }
    }
    void OnRelease() override {
        if (mask || win || !target) return;
        if (target == maskCell) {
            if (winStep == kPlacing) {
                Drop();
            } else if (winStep == kSwiping) {
                const Vec2 moved = Input::I().Pointer() - mousePos;
                // The sign is ignored, so up and down both count. With a limit of 50, a move of
                // (30, -80) passes, while (90, 80) fails for being more sideways than vertical.
                if (std::abs(moved.y) > onDragLimit && std::abs(moved.y) > std::abs(moved.x)) {
                    winStep = kPressing;
                    maskImg->SetSprite(sprites.at(kSwiped));
                    Activate({resultL, resultR});
                } else {
                    Fail();
                }
            }
        }
        // Clears both fingers' pieces so that neither is left over for a later two-finger check.
        target = target2 = nullptr;
    }

    void Drop() {
        if (PieceUnder(maskCell) != checkCell) {
            Fail(maskCell);
            Glide(maskCell, maskOri->Position(), 0.5f);
            return;
        }
        maskCell->CanMove = false;
        winStep = kSwiping;
        // The scene waits for the mask to arrive, then moves and grows together, so the zoom ends
        // about a second after the drop.
        Glide(maskCell, maskWinAn->Position(), 0.5f, {this, [this] {
                                                          airTran->BringToFront();
                                                          rootMove =
                                                              Glide(rootTran, rootOpenAn->Position(), 0.5f);
                                                          Animate(rootTran).Scale(maxScale, 0.5f);
                                                      }});
    }
};
TRICKLET_COMPONENT(Level_265);

}  // namespace tricklet
