#include "levels/kit/IndexNames.h"
#include "levels/kit/UpturnPuzzle.h"

namespace tricklet {

/// Turning the phone upside down lets `keyCell` fall out; dragged onto `lockCell`, it opens it. Any other
/// piece let go of goes home with a cross; the key stays where it is dropped.
class Level_159 : public UpturnPuzzle {
public:
    Level_159() : UpturnPuzzle(0.6f) {}

private:
    Ref<OperateCell> keyCell, lockCell;
    /// Where the key comes out, where it lands, and where it sits in the lock.
    Ref<Node> keyOriPos, keyTargetPos, unlockAn;
    /// Each named by its place here.
    std::vector<Ref<Node>> cellTrans;

    void Bind(Fields& f) override {
        f("keyCell", keyCell)("lockCell", lockCell)("keyOriPos", keyOriPos)("keyTargetPos", keyTargetPos);
        f("unlockAn", unlockAn)("cellTrans", cellTrans);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        InitLimitCells(cellTrans);
        InitLimitCells({keyCell});
    }
    void Init() override {
        UpturnPuzzle::Init();
        keyCell->GetNode().SetActive(false);
        PutHome(cellTrans);
    }
    void OnUpturned() override {
        keyCell->SetPosition(keyOriPos->Position());
        keyCell->GetNode().SetActive(true);
        Glide(keyCell, keyTargetPos->Position(), 0.3f);
    }
    void OnRelease() override {
        if (!target) return;
        if (target == keyCell && PieceUnder(keyCell) == lockCell) {
            Decide();
            Glide(keyCell, unlockAn->Position(), 0.3f, {this, [this] { Solve(lockCell); }});
        } else if (target != keyCell) {
            Fail(target->Position());
            if (const auto i = IndexInName(target, cellTrans.size()); i && cellTrans[*i] == target) {
                SendHome(target, 0.3f);
            }
        }
    }
};
TRICKLET_COMPONENT(Level_159);

}  // namespace tricklet
