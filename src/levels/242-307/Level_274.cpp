#include <optional>

#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// `winCell` goes on `hardCell`, but only once `fireCell` is put out by letting it go left of `Lan` or right
/// of `Ran`. While the fire burns, putting the piece there (or dropping the fire there) makes the fire fly
/// over to `fireTran` and burn the place, and the level starts again a second after the cross. `dirtTran`
/// lies on the place until it burns or the level is solved.
class Level_274 : public Puzzle {
    static constexpr float kMoveSeconds = 0.5f, kRestartAfter = 1;
    enum Picture { kIntact, kBurnt };

    Ref<OperateCell> winCell, hardCell, fireCell;
    Ref<Image> hardImg;
    std::vector<Sprite> sprites;
    Ref<Node> Lan, Ran, fireTran, winAn, dirtTran;
    /// Pieces named by their index here, put back by every `Init`, that glide back when let go astray.
    std::vector<Ref<Node>> cellTrans;
    NamedHomes oriPos;

    /// The fire has been put out.
    bool canWin = false;

    void Bind(Fields& f) override {
        f("winCell", winCell)("hardCell", hardCell)("hardImg", hardImg)("sprites", sprites);
        f("fireCell", fireCell)("Lan", Lan)("Ran", Ran)("fireTran", fireTran)("winAn", winAn);
        f("dirtTran", dirtTran)("cellTrans", cellTrans);
        f.State("win", win)("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        mask = win = canWin = false;
        oriPos.PutBack(cellTrans, "cellTrans");
        PutHome(fireCell);
        hardImg->SetSprite(sprites.at(kIntact));
        dirtTran->SetActive(true);
        fireCell->SetActive(true);
    }
    void OnRelease() override {
        if (!target || win || mask) return;
        if (target == fireCell) {
            if (PieceUnder(fireCell) == hardCell) Burn();
            const float x = fireCell->Position().x;
            if (x < Lan->Position().x || x > Ran->Position().x) {
                fireCell->SetActive(false);
                canWin = true;
            }
        }
        const std::optional<Vec2> home = oriPos.Of(target);
        if (!home) return;
        if (target == winCell && PieceUnder(winCell) == hardCell) {
            if (!canWin) return Burn();
            Decide();
            Glide(winCell, winAn->Position(), kMoveSeconds, {this, [this] { dirtTran->SetActive(false); }});
            SolveThen(content, {this, [this] { StartRoutine(WaitWin(1)); }});
            return;
        }
        Glide(target, *home, kMoveSeconds);
        Fail(target);
    }

    /// The fire flies onto the place and burns it; the level starts again a second after the cross has gone.
    void Burn() {
        mask = true;
        Glide(fireCell, fireTran->Position(), kMoveSeconds, {this, [this] {
                                                                 hardImg->SetSprite(sprites.at(kBurnt));
                                                                 dirtTran->SetActive(false);
                                                             }});
        Fail(content, {this, [this] { StartRoutine(WaitInit(kRestartAfter)); }});
    }
};
TRICKLET_COMPONENT(Level_274);

}  // namespace tricklet
