#include "engine/motion/Animator.h"
#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// The thief runs for `kRunSeconds` towards the spot with the policeman behind him. Dig a pit there with the
/// scoop and cover it before he passes the checkpoint, and he runs into it; too late, and the chase starts
/// over.
class Level_183 : public Puzzle {
    static constexpr float kRunSeconds = 10;
    enum State { kNothing, kDug, kCovered };

    Ref<OperateCell> scoopeCell, hookCell, maskCell;
    /// Where the scoop digs, where the cover lies, where the run ends, the bottom of the pit, and the
    /// checkpoint, whose x is the limit.
    Ref<Node> digAn, maskAn, fallAN, fallEndAn, thiefCheckAn;
    Ref<Node> thiefTran, poiceTran;
    /// The dug pit, and its front over the thief who fell in.
    Ref<Node> hookObj, fallendObj;
    /// Each named by its place here.
    std::vector<Ref<Node>> cellTrans;
    /// Each has a flag "Idle".
    Ref<Animator> thiefAni, poiceAni;

    /// Stops the run.
    bool pause = false, canWin = false, recorded_ = false;
    State state = kNothing;
    Vec2 carOri, tPOff;
    RoutineHandle run_;

    void Bind(Fields& f) override {
        f("scoopeCell", scoopeCell)("hookCell", hookCell)("maskCell", maskCell)("digAn", digAn)("maskAn",
                                                                                                maskAn);
        f("fallAN", fallAN)("fallEndAn", fallEndAn)("thiefCheckAn", thiefCheckAn)("thiefTran", thiefTran);
        f("poiceTran", poiceTran)("hookObj", hookObj)("fallendObj", fallendObj)("cellTrans", cellTrans);
        f("thiefAni", thiefAni)("poiceAni", poiceAni);
        f.State("state", state).State("canWin", canWin);
    }
    void Start() override {
        RequireIndexNames(cellTrans, "cellTrans");
        InitLimitCells(cellTrans);
    }
    void Init() override {
        Puzzle::Init();
        pause = canWin = false;
        state = kNothing;
        if (!std::exchange(recorded_, true)) {
            carOri = thiefTran->Position();
            tPOff = thiefTran->Position() - poiceTran->Position();
        }
        PutHome(cellTrans);
        Activate(cellTrans);
        for (const Ref<OperateCell>& piece : {scoopeCell, maskCell}) piece->GetNode().SetHittable(true);
        thiefTran->SetPosition(carOri);
        poiceTran->SetPosition(carOri - tPOff);
        for (const Ref<Animator>& runner : {thiefAni, poiceAni}) {
            runner->SetEnabled(true);
            runner->SetBool("Idle", false);
        }
        Deactivate({hookObj, fallendObj});
        run_.Stop();
        run_ = StartRoutine(carMove(kRunSeconds, {this, &Level_183::CheckWin}));
    }

    Routine carMove(float time, Callback<> action) {
        const Vec2 end = fallAN->Position();
        float elapsed = 0;
        while (!pause && elapsed <= time) {
            const float along = std::clamp(elapsed / time, 0.f, 1.f);
            thiefTran->SetPosition(carOri + (end - carOri) * along);
            poiceTran->SetPosition(carOri - tPOff + (end - carOri) * along);
            elapsed += Time::kStep;
            co_yield NextStep{};
        }
        if (!canWin) poiceAni->SetEnabled(false);
        action();
        co_yield NextStep{};
    }
    void OnUpdate() override {
        Puzzle::OnUpdate();
        if (mask || canWin || thiefTran->Position().x >= thiefCheckAn->Position().x) return;
        mask = pause = true;
        FailAndRestart();
    }

    void OnRelease() override {
        if (!target) return;
        const Ref<OperateCell> under = PieceUnder(target);
        if (target == scoopeCell && under == hookCell) {
            scoopeCell->GetNode().SetHittable(false);
            Glide(scoopeCell, digAn->Position(), 0.5f, {this, [this] {
                                                            state = kDug;
                                                            scoopeCell->GetNode().SetActive(false);
                                                            hookObj->SetActive(true);
                                                        }});
        } else if (target == maskCell && under == hookCell && state == kDug) {
            maskCell->GetNode().SetHittable(false);
            Glide(maskCell, maskAn->Position(), 0.5f, {this, [this] {
                                                           state = kCovered;
                                                           canWin = true;
                                                       }});
        } else if (const auto i = IndexInName(target, cellTrans.size()); i && cellTrans[*i] == target) {
            Reject(target, 0.3f);
        }
    }
    /// The end of the run: into the covered pit.
    void CheckWin() {
        if (state != kCovered || !canWin) return;
        for (const Ref<Animator>& runner : {thiefAni, poiceAni}) runner->SetBool("Idle", true);
        Decide();
        maskCell->GetNode().SetActive(false);
        fallendObj->SetActive(true);
        Glide(thiefTran, fallEndAn->Position(), 0.5f, {this, [this] { Solve(); }});
    }
};
TRICKLET_COMPONENT(Level_183);

}  // namespace tricklet
