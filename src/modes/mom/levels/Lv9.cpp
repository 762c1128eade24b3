/*
 * A drag on `targetWomen` makes Mum lean and starts a trembling loop that lasts until the finger
 * lifts. An upward stroke on `target` turns `boy_body` and `hand` to zero and sets `isRight`;
 * lifting the finger from `target` after that wins. `FixTremblingState` looks after `loopSeq`,
 * with the active state of `trembling` as its mark that the loop runs.
 */
#include "modes/template/play/BaseLevel.h"

namespace tricklet::Mom {

/// Mum can't bend like the coach on the television, however she strains. Pull him up straight instead.
class Lv9 : public Modes::BaseLevel {
    Ref<Node> ball, mom_body, boy_body, trembling, target, targetWomen, hand;
    Sound lv_9_move, lv_9_mom_ter;
    bool isRight = false;
    Tween loopSeq;

    void Bind(Fields& f) override {
        f("ball", ball)("mom_body", mom_body)("boy_body", boy_body)("trembling", trembling)("target", target);
        f("targetWomen", targetWomen)("hand", hand)("lv_9_move", lv_9_move)("lv_9_mom_ter", lv_9_mom_ter);
        f.State("isRight", isRight);
    }

    void OnStart() override {
        SetContent(9);
        SetMoveEvent(target);
        SetMoveEvent(targetWomen);
        SetMoveEvent(ball);
        // `FixTremblingState` reads this recorded place back through `GetGameObjectPos`.
        AddGameObjectPos(trembling);
    }

    void OnTouchMove(Ref<Node> obj, const Gesture& gesture) override {
        if (obj == ball) return Drag(obj, gesture);
        if (obj == target) {
            // One move event must rise by more than 10, so ten events of 5 do nothing. `isRight`
            // keeps the sound and the turn from starting again.
            if (gesture.delta.y <= 10 || isRight) return;
            isRight = true;
            PlaySound(lv_9_move);
            Animate(boy_body).Rotate(0, 0.3f);
            Animate(hand).Rotate(0, 0.3f);
            return;
        }
        // Mum leans a tenth of a degree at a time, and never more than five either way.
        FixTremblingState(true);
        if (gesture.delta.y == 0) return;
        const float lean = mom_body->Rotation() + (gesture.delta.y < 0 ? -0.1f : 0.1f);
        mom_body->SetRotation(std::clamp(lean, -5.0f, 5.0f));
    }

    void FixTremblingState(bool show) {
        if (!show) {
            trembling->SetActive(false);
            loopSeq.Kill();
            return;
        }
        // Move events keep calling this during a drag; without the check each would add another
        // endless loop and sound.
        if (trembling->IsActiveSelf()) return;
        PlaySound(lv_9_mom_ter);
        const auto [x0, y0] = GetGameObjectPos(trembling);
        trembling->SetLocalPosition({x0, y0});
        trembling->SetActive(true);
        loopSeq = Sequence();
        for (const float y : {y0 + 2, y0, y0 - 2, y0})
            loopSeq.Append(Animate(trembling).MoveLocalY(y, 0.01f));
        loopSeq.LoopForever();
    }

    void OnTouchEnd(Ref<Node> obj, const Gesture&) override {
        if (obj == target) {
            if (!isRight) return;
            Win();
            After(0.8f, [this] { GameOver(); });
        } else if (obj == targetWomen) {
            FixTremblingState(false);
            Animate(mom_body).Rotate(0, 0.1f);
        } else {
            Reject(ball);
        }
    }

    void DestoryGame() override {
        BaseLevel::DestoryGame();
        // The loop has no end of its own, so a level closed in mid-drag has to kill it.
        loopSeq.Kill();
    }
};
TRICKLET_COMPONENT_AS(Lv9, "Mom.Lv9");

}  // namespace tricklet::Mom
