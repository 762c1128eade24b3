/*
 * Shakes count down to a dizzy spell, which OnUpdate ends after timeCold seconds unless the piñata
 * has been hit. While it is alert, a carried tool makes it swing aside; while it is dizzy, the
 * cane dropped on it starts Hit and then Burst, which reveals resultCell. SetDizzy is the one
 * place that switches between the two states and restarts the shake count and the timer.
 */
#include "engine/motion/ClipPlayer.h"
#include "themes/xmas2020/Level_xms_2_base.h"

namespace tricklet {

/// The piñata, `manCell`, dodges. Shake the phone until it is dizzy, then hit it with the candy cane,
/// `batCell`.
class Level_xms_2_12 : public Level_xms_2_base {
    static constexpr std::string_view MAN_HIT_ANI = "dayun", MAN_HIT_IDLE = "xunhuan";
    static constexpr int sharkLIMIT = 5;
    /// Seconds of dizziness.
    static constexpr float timeCold = 5;
    enum Place { LeftPlace, Middle, RightPlace };

    Ref<OperateCell> manCell, batCell, knifeCell;
    /// Alert and dizzy.
    std::vector<Ref<Node>> manImgTrans;
    std::vector<Ref<Node>> manAnchors;
    Ref<ClipPlayer> manSpine;
    Ref<Node> batHitTran, batOriP, resOri;
    int sharkNums = sharkLIMIT;
    bool dizzy = false;
    HoldTimer timmer;
    Tween dodge;

    void Bind(Fields& f) override {
        Level_xms_2_base::Bind(f);
        f("manCell", manCell)("manImgTrans", manImgTrans)("manSpine", manSpine)("manAnchors", manAnchors);
        f("batCell", batCell)("knifeCell", knifeCell)("batHitTran", batHitTran)("batOriP", batOriP)("resOri",
                                                                                                    resOri);
    }
    void Init() override {
        Level_xms_2_base::Init();
        openShark = true;
        Deactivate({resultCell, manSpine, batHitTran});
        SetDizzy(false);
    }
    void SharkDevice() override {
        // Shakes during a spell or after the hit are not counted, because the tests stop before
        // the decrement. From 5 the count goes 4, 3, 2, 1, 0, so the fifth shake gets through.
        if (canWin || dizzy || --sharkNums > 0) return;
        Level_xms_2_base::SharkDevice();
        SetDizzy(true);
    }
    void OnUpdate() override {
        Level_xms_2_base::OnUpdate();
        if (dizzy && !canWin && timmer.Step() >= timeCold) SetDizzy(false);
    }
    void OnCarry() override {
        // A dodge under way is left to finish instead of being restarted by further dragging. It
        // leads away from the tool: one held left of the middle anchor sends the piñata right.
        if (dizzy || !HoldsTool() || dodge.IsActive() || PieceUnder(target) != manCell) return;
        dodge = Swing(target->Position().x < manAnchors[Middle]->Position().x ? RightPlace : LeftPlace);
    }
    void OnDrop() override {
        if (TryFrame()) return;
        const bool hit = dizzy && !canWin && target == batCell && PieceUnder(batCell) == manCell;
        if (HoldsTool()) Swing(Middle);
        hit ? Hit() : ReturnHome(kQuickReturn);
    }

    bool HoldsTool() const { return target == batCell || target == knifeCell; }
    Tween Swing(Place to) {
        Animate(manCell).Kill();
        return Animate(manCell).MoveLocal(manAnchors[to]->LocalPosition(), 0.3f);
    }
    void SetDizzy(bool value) {
        dizzy = value;
        sharkNums = sharkLIMIT;
        timmer.Reset();
        manCell->CanMove = !dizzy;
        ActivateOnly(manImgTrans, dizzy ? 1 : 0);
    }
    void Hit() {
        // Set before the animation, so that the spell cannot run out during the blow and bring the
        // alert picture back.
        canWin = true;
        batCell->SetActive(false);
        batHitTran->SetActive(true);
        // The swing below ends at 10 degrees, so a replay must start from 0 again.
        batHitTran->SetRotation(0);
        Sequence()
            .Append(Animate(batHitTran).Rotate(-30, 0.3f).SetEase(Ease::OutSine))
            .Append(Animate(batHitTran).Rotate(10, 0.15f).SetEase(Ease::InSine))
            .OnComplete([this] { Burst(); });
    }
    void Burst() {
        Deactivate(batHitTran);
        Deactivate(manImgTrans);
        Activate({manSpine, resultCell, batCell});
        manSpine->Play(MAN_HIT_ANI);
        manSpine->QueueLoop(MAN_HIT_IDLE);
        resultCell->SetPosition(resOri->Position());
        Glide(batCell, batOriP->Position(), kQuickReturn);
        Cue("burst");
    }
};
TRICKLET_COMPONENT(Level_xms_2_12);

}  // namespace tricklet
