#include "engine/draw/Image.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A sideways swipe that begins on the man `ctrlCell`, or on the key, turns him round: `manImg` shows
/// `sprites[1]`, his face `faceImg` hides and the key `keyCell` shows; the next swipe turns him back. A tap
/// on the key wins, a tap on any other piece is a cross.
class Level_322 : public Puzzle {
    static constexpr float kWinDelay = 0.5f;

    Ref<OperateCell> ctrlCell, keyCell;
    Ref<Image> manImg;
    Ref<Node> faceImg;
    std::vector<Sprite> sprites;

    /// The key is out.
    bool canWin = false;

    void Bind(Fields& f) override {
        f("ctrlCell", ctrlCell)("keyCell", keyCell)("manImg", manImg)("faceImg", faceImg)("sprites", sprites);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        Turn(false);
    }

    void Turn(bool away) {
        canWin = away;
        faceImg->SetActive(!away);
        keyCell->SetActive(away);
        manImg->SetSprite(sprites.at(away ? 1 : 0));
    }

    void OnLRErasure() override {
        Puzzle::OnLRErasure();
        if (win || mask || (target != ctrlCell && target != keyCell)) return;
        Turn(!canWin);
    }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || !target) return;
        target == keyCell ? Solve(keyCell, kWinDelay) : Fail(target);
    }
};
TRICKLET_COMPONENT(Level_322);

}  // namespace tricklet
