/*
 * Uncovers resultCell and then hands it over, both through drops handled in OnRelease. Moving
 * shoeCell clear sets winFlag and brings resultCell out to resultAn at full size; dropping
 * resultCell on girlCell sends it to winPos. Both flights go through Fly, which kills the flight
 * before it and keeps the new one in tweener.
 */
#include "themes/springFestival/SpringFestivalLevel.h"

namespace tricklet {

/// Move the shoe off the lost thing, then give that to the girl.
class Level_SF7 : public SpringFestivalLevel {
    Ref<OperateCell> manCell, resultCell, shoeCell, girlCell;
    Ref<Text> text;
    /// What shows until the win, and what shows while the man is pressed.
    std::vector<Ref<Node>> otherObjs;
    Ref<Image> girlImg;
    std::vector<Sprite> girlSps;
    Ref<Node> resultAn, winPos;
    Tween tweener;
    bool winFlag = false;

    void Bind(Fields& f) override {
        f("manCell", manCell)("resultCell", resultCell)("shoeCell", shoeCell)("girlCell", girlCell)("text",
                                                                                                    text);
        f("otherObjs", otherObjs)("girlImg", girlImg)("girlSps", girlSps)("resultAn", resultAn)("winPos",
                                                                                                winPos);
    }
    void Init() override {
        Puzzle::Init();
        tweener.Kill();
        winFlag = false;
        ActivateOnly(otherObjs, 0);
        resultCell->GetNode().SetScale(0.6f);
        Say(text, "SfLv7_no");
        girlImg->SetSprite(girlSps[0]);
    }
    void OnPress() override {
        if (target == manCell) Activate(otherObjs[1]);
    }
    void OnRelease() override {
        Deactivate(otherObjs[1]);
        // It doesn't matter where the shoe lands: the test passes once a hit at resultCell's
        // position finds resultCell itself. winFlag keeps later moves of the shoe from starting
        // the flight again.
        if (target == shoeCell && !winFlag && UiHitted(resultCell->Position(), 0) == resultCell) {
            winFlag = true;
            resultCell->GetNode().BringToFront();
            Fly(resultAn, 1, 0.5f);
        } else if (target == resultCell && PieceUnder(resultCell) == girlCell) {
            Decide();
            Deactivate(otherObjs[0]);
            // It shrinks to nothing on the way, and the girl's picture changes only when the
            // flight is over.
            Fly(winPos, 0, 0.4f).OnComplete([this] {
                girlImg->SetSprite(girlSps[1]);
                Solve({}, 0.5f);
            });
        }
    }
    Tween Fly(Ref<Node> to, float scale, float seconds) {
        tweener.Kill();
        tweener = Sequence();
        tweener.Append(Animate(resultCell).Scale(scale, seconds).SetEase(Ease::Linear));
        // Join runs the move alongside the scaling rather than after it, so the flight lasts
        // `seconds`, not twice that.
        return tweener.Join(Animate(resultCell).Move(to->Position(), seconds).SetEase(Ease::Linear));
    }
};
TRICKLET_COMPONENT(Level_SF7);

}  // namespace tricklet
