#include "level/pieces/NumInput_Nine.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Grandpa's chest has a code pad, `numInput_Nine`, that accepts no code at all. Drag the key `keyCell` into
/// the lock `keyCheckCell`, which carries it into the chest `boxCell`, and swipe right on the chest to turn
/// it: the chest opens (`winBox`).
///
/// `cellTrans` are the homes of the key (0) and the chest (1); `winPos` is the key's place in the lock.
class Level_230 : public Puzzle {
    enum Home { kKey, kBox };
    static constexpr float kGlideSeconds = 0.5f;

    Ref<OperateCell> keyCell, keyCheckCell, boxCell;
    Ref<NumInput_Nine> numInput_Nine;
    Ref<Node> winPos, winBox;
    std::vector<Ref<Node>> cellTrans;

    /// The key is in the lock.
    bool canWin = false;

    void Bind(Fields& f) override {
        f("keyCell", keyCell)("keyCheckCell", keyCheckCell)("boxCell", boxCell)("numInput_Nine",
                                                                                numInput_Nine);
        f("winPos", winPos)("winBox", winBox)("cellTrans", cellTrans);
        f.State("canWin", canWin);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        numInput_Nine->OkCallBack.Connect(this, [this](const std::string&) {
            Fail({}, {this, [this] { numInput_Nine->ClearNum(); }});
        });
    }
    void Init() override {
        Puzzle::Init();
        // Back out of the chest, and below every other piece: just in front of the backdrop.
        keyCell->GetNode().SetParent(content);
        keyCell->GetNode().SetSiblingIndex(1);
        keyCell->SetActive(true);
        PutHome(cellTrans);
        keyCell->CanMove = boxCell->CanMove = true;
        numInput_Nine->ClearNum();
        winBox->SetActive(false);
        canWin = false;
    }

    /// A touch on the lock is a touch on the chest.
    bool HoldsChest() const { return target == boxCell || target == keyCell; }

    void OnPress() override {
        Puzzle::OnPress();
        if (target == keyCell) keyCell->GetNode().BringToFront();
        if (target == keyCheckCell) target = boxCell;
    }
    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (cell) Fail();
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (win || mask || canWin || target != keyCell) return;
        if (PieceUnder(keyCell) != keyCheckCell) {
            SendHome(keyCell, kGlideSeconds);
            Fail();
            return;
        }
        keyCell->CanMove = boxCell->CanMove = false;
        Glide(keyCell, winPos->Position(), kGlideSeconds, {this, [this] {
                                                               keyCell->GetNode().SetParent(boxCell);
                                                               canWin = true;
                                                               SendHome(boxCell, kGlideSeconds);
                                                           }});
    }
    void OnLRErasure() override {
        Puzzle::OnLRErasure();
        if (!HoldsChest() || swipe.currentLRVector != slideVector::right || mask || !canWin) return;
        keyCell->SetActive(false);
        winBox->SetActive(true);
        Solve(content);
    }
};
TRICKLET_COMPONENT(Level_230);

}  // namespace tricklet
