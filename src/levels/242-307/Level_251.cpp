#include "levels/kit/IndexNames.h"
#include "levels/kit/Puzzle.h"

namespace tricklet {

/// A pan balance, the beam `balanceTran` with the pans `LCon` and `RCon`, which stay level whatever the beam
/// does. The small weight `sMonCell` on the left is outweighed by the big one, `bMonCell`, on the right. Drop
/// either on the other and they change pans: the small goes to `bSan`, the big to `sBan`, and the beam tips
/// the other way and wins. Let go anywhere else, a weight slides back to its home (`san`, `ban`) with a
/// cross, and a piece of `cellTran`, named by index, to its own.
///
/// The small weight must be drawn behind the big one: the small let go is judged on the piece on top at its
/// probe point (`LRCtrlAnchor`), the big one on the piece under it.
class Level_251 : public Puzzle {
    enum State { kDownLeft, kDownRight, kLevel };
    static constexpr float kTipSeconds = 1, kSlideSeconds = 0.5f;
    static constexpr float LeftV = 20, RightV = -20, balandV = 0;

    Ref<OperateCell> sMonCell, bMonCell;
    Ref<Node> balanceTran, LCon, RCon, san, ban, bSan, sBan;
    std::vector<Ref<Node>> cellTran;

    int state = kLevel;
    Tween tweener;
    /// This release swapped the weights.
    bool flag = false;

    void Bind(Fields& f) override {
        f("sMonCell", sMonCell)("bMonCell", bMonCell)("balanceTran", balanceTran)("LCon", LCon)("RCon", RCon);
        f("san", san)("ban", ban)("bSan", bSan)("sBan", sBan)("cellTran", cellTran);
        f.State("state", state);
    }
    void Start() override { RequireIndexNames(cellTran, "cellTran"); }
    void Init() override {
        Puzzle::Init();
        UpdateBalance(kDownRight);
        sMonCell->GetNode().SetParent(LCon);
        bMonCell->GetNode().SetParent(RCon);
        PutHome(cellTran);
    }
    /// Also under a lock: the pans hang level while the beam turns.
    void Update() override {
        Puzzle::Update();
        const float beam = balanceTran->Rotation();
        LCon->SetRotation(-beam);
        RCon->SetRotation(-beam);
    }

    void UpdateBalance(int value) {
        state = value;
        tweener.Kill();
        const float angle = value == kDownLeft ? LeftV : value == kDownRight ? RightV : balandV;
        tweener = Animate(balanceTran).Rotate(angle, kTipSeconds).SetEase(Ease::OutBack);
        if (value == kDownLeft) {
            Decide();
            tweener.OnComplete([this] { TweenCall(); });
        }
    }
    void TweenCall() { Solve(content); }

    void OnRelease() override {
        Puzzle::OnRelease();
        if (!target || mask) return;
        flag = false;
        if (target == sMonCell || target == bMonCell) {
            const Vec2 probe = target->LRCtrlAnchor ? target->LRCtrlAnchor->Position() : target->Position();
            const bool swap = (target == sMonCell && UiHitted(probe, 0) == bMonCell) ||
                              (target == bMonCell && UiHitted(probe, 1) == sMonCell);
            if (swap) {
                Swap();
            } else {
                Glide(target, (target == sMonCell ? san : ban)->Position(), kSlideSeconds);
                Fail(target);
            }
        } else if (!flag && IndexInName(target, cellTran.size())) {
            SendHome(target, kSlideSeconds);
            Fail(target);
        }
    }
    void Swap() {
        Decide();
        flag = true;
        sMonCell->GetNode().SetParent(RCon);
        bMonCell->GetNode().SetParent(LCon);
        Glide(sMonCell, bSan->Position(), kSlideSeconds);
        Glide(bMonCell, sBan->Position(), kSlideSeconds, {this, [this] { UpdateBalance(kDownLeft); }});
    }
};
TRICKLET_COMPONENT(Level_251);

}  // namespace tricklet
