#include "levels/kit/Decoys.h"

namespace tricklet {

/// Two ghosts and the tools `gongJuCell` to chase them with. A tap anywhere is a cross, and a tool let go
/// goes back with one. The only way is a flick upwards: on `youling[0]` it flies off to `targetPos[0]` and
/// the level is won, the tick showing at `youling[1]`'s mark; on `youling[1]` it only hops to
/// `targetPos[1]`, with a cross, and stays there.
class Level_349 : public DecoyPuzzle {
    enum Ghost { kAnswer, kOther };
    static constexpr float kFlySeconds = 0.3f;

    std::vector<Ref<OperateCell>> youling;
    std::vector<Ref<Node>> targetPos;

    bool canWin = false;
    RoutineHandle flight_;

    void Bind(Fields& f) override {
        DecoyPuzzle::Bind(f);
        f("youling", youling)("targetPos", targetPos);
        f.State("canWin", canWin);
    }
    void Init() override {
        Puzzle::Init();
        canWin = false;
        flight_.Stop();
        PutDecoysBack();
        PutHome(youling);
    }

    void OnClick(Ref<OperateCell> cell) override {
        Puzzle::OnClick(cell);
        if (win || mask || canWin) return;
        if (cell) Fail(cell->Position());
        target = {};
    }
    void OnRelease() override {
        Puzzle::OnRelease();
        if (!win && !mask && !canWin) ReturnDecoy();
    }
    void OnUDErasure() override {
        Puzzle::OnUDErasure();
        if (canWin || swipe.currentUDVector != slideVector::up || !target) return;
        if (target == youling.at(kAnswer)) {
            mask = canWin = true;
            flight_ = Glide(youling[kAnswer], targetPos.at(kAnswer)->Position(), kFlySeconds,
                            {this, [this] { Solve(youling.at(kOther)->LRCtrlAnchor->Position()); }});
        } else if (target == youling.at(kOther)) {
            const Ref<OperateCell> other = youling[kOther];
            Glide(other, targetPos.at(kOther)->Position(), kFlySeconds,
                  {this, [this, other] { Fail(other); }});
        }
    }
};
TRICKLET_COMPONENT(Level_349);

}  // namespace tricklet
