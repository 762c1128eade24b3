#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// Drop the key `keyCell` on the lock `checkcell`: `noseTran` goes and `targetTran` moves from `keyOriPos` to
/// `keyShowPos`. A piece of `cellTrans` dropped anywhere else goes back to its marker in `cellOriPos` with a
/// cross. `controlTarget` is kept inside the play area.
class Level_213 : public Puzzle {
    static constexpr float kGlideSeconds = 0.5f, kWinDelay = 1;

    Ref<OperateCell> keyCell, checkcell;
    Ref<Node> keyOriPos, keyShowPos, targetTran, controlTarget, noseTran;
    std::vector<Ref<Node>> cellTrans, cellOriPos;

    void Bind(Fields& f) override {
        f("keyCell", keyCell)("checkcell", checkcell)("keyOriPos", keyOriPos)("keyShowPos", keyShowPos);
        f("targetTran", targetTran)("controlTarget", controlTarget)("noseTran", noseTran);
        f("cellTrans", cellTrans)("cellOriPos", cellOriPos);
    }
    void Start() override {
        InitLimitCells({controlTarget});
        RequireIndexNames(cellTrans, "cellTrans");
    }
    void Init() override {
        Puzzle::Init();
        PutOnMarkers(cellTrans, cellOriPos);
        targetTran->SetPosition(keyOriPos->Position());
        noseTran->SetActive(true);
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target) return;
        if (target == keyCell && PieceUnder(keyCell) == checkcell) {
            Decide();
            noseTran->SetActive(false);
            StartRoutine(
                MoveTo(targetTran, keyShowPos, kGlideSeconds, {this, [this] { Solve(content, kWinDelay); }}));
        } else if (!win) {
            RejectToMarker(target, cellOriPos, kGlideSeconds);
        }
    }
};
TRICKLET_COMPONENT(Level_213);

}  // namespace tricklet
